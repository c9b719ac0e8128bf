/*
 * Runs the home page's cards for the first purchase, the sign-in reward, invitations and feedback.
 * In each, init loads the layout, wires the button and, except for feedback, reports that the card
 * was shown; Notify sets the texts and can run again on the same card. Only the sign-in card keeps
 * data between the two: Notify stores the offer that a later tap claims.
 */
#include "ui/cards/HomeCards.h"

#include "analytics/records/CUIShowArchive.h"
#include "core/CLogic.h"
#include "core/HomePageInfo.h"
#include "core/Notifications.h"
#include "engine/scene/NotificationCenter.h"
#include "services/plugins/CSharePlugin.h"
#include "services/plugins/CSigninPlugin.h"
#include "ui/UIManager.h"
#include "ui/screens/home/StoreButtons.h"
#include "ui/screens/home/UIInfo.h"

namespace melorune {
namespace {

// Kinds other than lives and experience, gold among them, get the coin.
std::string_view iconOf(RewardKind kind) {
    if (kind == RewardKind::Lives) {
        return "icon_life.png";
    }
    return kind == RewardKind::Experience ? "icon_exp.png" : "icon_coin.png";
}

} // namespace

bool ItemFirstCharge::init() {
    if (!loadCard("card_firstchargebonus.csb")) {
        return false;
    }
    reportFirstPurchase(ShowArea::FirstPurchaseCard, ShowAction::Shown);
    button("Button").onClick([] {
        reportFirstPurchase(ShowArea::FirstPurchaseCard, ShowAction::Tapped);
        openDiamondStore(Diamond_SouceFrom::FirstPurchaseCard);
    });
    return true;
}

void ItemFirstCharge::Notify(Payload /*record*/) {
    setTextFontSize();
    translate("Text_opinion", "text_1stcharge");
    translate("Text_feedback", "btn_1stcharge");
}

bool ItemSignIn::init() {
    if (!loadCard("card_reward.csb")) {
        return false;
    }
    onClick("Button", [this] { claim(); });
    reportScreen(ShowTab::Home, ShowArea::SignInCard, ShowAction::Shown);
    return true;
}

void ItemSignIn::Notify(Payload record) {
    const auto* const page = record.as<HomePageInfo>();
    // Without an offer the card stays exactly as it was, with the earlier offer still stored.
    if (!page || !page->signIn) {
        return;
    }
    m_offer = *page->signIn;
    // This and the next line undo what claim did to the card, so one that was claimed before can
    // be shown and tapped again.
    reappear();
    button("Button").setTouchEnabled(true);
    setTextFontSize();
    translate(TextBinding::SignInCard);
    showNumber("num", m_offer.amount);
    sprite("icon_coin").setPicture(iconOf(m_offer.kind));
    timeline().hold(m_offer.day);
}

void ItemSignIn::claim() {
    // Disabled first, so that a second tap cannot claim again while the card is going away. The
    // card leaves even when the request below is refused; only the report, the animation and
    // OnSingin are then skipped.
    button("Button").setTouchEnabled(false);
    _disappear([] { engine::notifications().post(notification::kRemoveHomeCard, eUI::CardSignIn); });
    // The row may have been bound anew between a claim and its removal.
    if (!plugin<CSigninPlugin>().RequestSingin()) {
        return;
    }
    reportScreen(ShowTab::Home, ShowArea::SignInCard, ShowAction::Tapped);
    UIInfo* const topBar = UIManager::instance().find<UIInfo>();
    // Experience has no counter to fly to here, and the top bar may be absent. In both cases the
    // sign-in is still completed by OnSingin below.
    if (topBar && (m_offer.kind == RewardKind::Lives || m_offer.kind == RewardKind::Gold)) {
        const auto counter =
            m_offer.kind == RewardKind::Lives ? UIInfo::Counter::Lives : UIInfo::Counter::Gold;
        topBar->runAnimationTop(m_offer.amount, counter, node("icon_coin").worldBox().center());
    }
    plugin<CSigninPlugin>().OnSingin(m_offer.day);
}

bool ItemTaskInvite::init() {
    if (!loadCard("Node_invite.csb")) {
        return false;
    }
    button("Button").onClick(_shareLogic);
    showInviteTarget("icon_invite");
    reportScreen(ShowTab::Home, ShowArea::InviteTaskCard, ShowAction::Shown);
    return true;
}

void ItemTaskInvite::Notify(Payload /*record*/) {
    setTextFontSize();
    translate("Text_content", "invite_index");
    translate("Text_recieve", "Invite");
}

// Static, so the button can hold it without a pointer to the card. The reset comes before the type
// is set, as the other order could wipe the type.
void ItemTaskInvite::_shareLogic() {
    reportScreen(ShowTab::Home, ShowArea::InviteTaskCard, ShowAction::Tapped);
    auto& sharing = plugin<CSharePlugin>();
    sharing.resetShareData();
    sharing.setShareType(ShareType::Home);
    sharing.share(SharePlatform::Invite);
}

bool ItemHomeFeedback::init() {
    if (!loadCard("card_feedback.csb")) {
        return false;
    }
    button("Button").onClick([] { CLogic::showFeedback(true); });
    return true;
}

void ItemHomeFeedback::Notify(Payload /*record*/) {
    setTextFontSize();
    translate(TextBinding::FeedbackCard);
}

} // namespace melorune
