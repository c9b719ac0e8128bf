/*
 * Runs four dialogs about diamonds: a first-purchase offer, a celebration of a gain, an offer of
 * another video and a sign-in reward. The opener of the video offer leaves an origin in
 * UIMoreDiamondReportHelper, and the constructor picks it up to know which scene to report.
 * Rewards for videos watched there wait in m_owedDiamonds until they are paid, after which the
 * video cards and the store are told. The sign-in reward is paid at once and can lead on to the
 * video offer.
 */
#include "ui/screens/home/DiamondDialogs.h"

#include "analytics/records/CUIShowArchive.h"
#include "core/Notifications.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/io/Text.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/Particles.h"
#include "services/plugins/CEconomyPlugin.h"
#include "ui/Sounds.h"
#include "ui/UIManager.h"
#include "ui/screens/home/StoreButtons.h"
#include "ui/screens/home/UIStoreDiamond.h"
#include "ui/text/LanguageManage.h"

namespace melorune {
namespace {

constexpr int kComingBackDiamonds = 1;

// English is put together here so that each count gets its own noun: 1 earned and 2 next give "1
// diamond" and "2 diamonds". Other languages take both numbers in one translated sentence.
std::string earningsText(int earned, int next) {
    const LanguageManage& texts = LanguageManage::getInstance();
    if (!texts.isEnglish()) {
        return texts.format("text_getdiamond", earned, next);
    }
    const auto noun = [](int count) { return count > 1 ? "diamonds" : "diamond"; };
    return engine::format("You have earned %d %s!\nWatch again for another %d %s?", earned, noun(earned),
                          next, noun(next));
}

} // namespace

bool UIFirstCharge::init() {
    if (!openLayout("Node_banner_firstcharge.csb")) {
        return false;
    }
    reportFirstPurchase(ShowArea::FirstPurchaseDialog, ShowAction::Shown);
    translate("Text_bonus", "left_onwindow");
    translate("Text_double", "mid_onwindow");
    translate("Text_1", "btn_onwindow");

    button("Button_close").onClick([this] {
        reportFirstPurchase(ShowArea::FirstPurchaseDialog, ShowAction::Closed);
        close();
    });
    button("Button_buy4").onClick([this] {
        reportFirstPurchase(ShowArea::FirstPurchaseDialog, ShowAction::Tapped);
        close();
        openDiamondStore(Diamond_SouceFrom::FirstPurchaseDialog);
    });
    return true;
}

void UIGainDiamond::Notify(Payload record) {
    constexpr float kDelay = 0.5f;
    constexpr int kFirstOfThreeDigits = 100;
    constexpr float kShortNumberX = 95;
    constexpr float kLongNumberX = 70;

    // A payload that is not an int counts as 0. The wider figures from 100 on shift the text: 99
    // leaves it at 95, and 100 moves it to 70.
    const int amount = record.as<int>() ? *record.as<int>() : 0;
    showNumber("number", amount);
    node("text_number").setX(amount < kFirstOfThreeDigits ? kShortNumberX : kLongNumberX);
    after(kDelay, [this] { celebrate(); });
}

// Chains three parts of the timeline, each started when the one before ends, and then closes the
// dialog. The middle part runs at half speed, and the speed is set back to 1 before the last,
// which would otherwise be slowed too.
void UIGainDiamond::celebrate() {
    constexpr float kLingeringSpeed = 0.5f;
    for (const char* burst : {"Particle_blue", "Particle_green", "Particle_red", "Particle_yellow"}) {
        node<engine::Particles>(burst).restart();
    }
    engine::audio().playEffect(sound::kDiamond);
    timeline().play("arrive", [this] {
        timeline().setSpeed(kLingeringSpeed);
        timeline().play("linger", [this] {
            timeline().setSpeed(1);
            timeline().play("leave", [this] { close(); });
        });
    });
}

// m_video takes its scene from m_origin, so m_origin must be declared first in the class. Without
// a pending report a default origin serves.
UIMoreDiamond::UIMoreDiamond()
    : m_origin(UIMoreDiamondReportHelper::instance().pendingReport().value_or(
          UIMoreDiamondReportHelper::Origin{})),
      m_video(CAdPlugin::eVideoPoint::FreeDiamonds, m_origin.scene, reportMoreDiamondsAd) {}

bool UIMoreDiamond::init() {
    if (!openLayout("dialog_diamond_morevideo.csb")) {
        return false;
    }
    reportMoreDiamondsAd(m_origin.scene, AdAction::Offered);
    node("comingBack").setVisible(false);
    node("claim").setVisible(false);
    translate("Text_1", "Get More Diamonds");
    translate("free", "text_video");
    translateButton("Button_cancel", "More Diamonds Cancel");

    showEarnings();
    const auto& economy = plugin<CEconomyPlugin>();
    // Replaces the balance just set by showEarnings with the one before the latest gain. With 12
    // diamonds, 2 of them new, the dialog starts at 10 and goes to 12 when the animation ends. The
    // lower bound of 0 covers a balance smaller than that gain.
    setCurDiamond(std::max(economy.GetCurDiamond() - economy.GetCurGainDiamond(), 0));
    timeline().play("openAndGain", [this] {
        engine::audio().playEffect(sound::kDiamond);
        showEarnings();
    });

    onClick("Button_close", [this] { close(); });
    onClick("Button_cancel", [this] { close(); });
    onClick("Button_turnon", [this] {
        // The gain animation may still be running, so its reward is paid before the next video
        // starts.
        payOwedDiamonds();
        if (!m_video.start([this](bool watched) { _onVideoOver(watched); })) {
            close();
        }
    });
    return true;
}

void UIMoreDiamond::showEarnings() {
    const auto& economy = plugin<CEconomyPlugin>();
    setCurDiamond(economy.GetCurDiamond());
    label("Text_16").setText(earningsText(economy.GetCurGainDiamond(), m_video.ads().getNextReward()));
}

void UIMoreDiamond::_onVideoOver(bool watched) {
    if (!watched) {
        return;
    }
    // Added and not assigned, so a reward still unpaid is kept when another follows.
    m_owedDiamonds += m_video.ads().getCurReward();
    if (m_video.ads().hasVideoChance()) {
        timeline().play("gain", [this] { payOwedDiamonds(); });
    } else {
        close();
    }
}

// Can be called by both the end of the animation and a tap on the button. The debt is set to 0 as
// it is paid, so the later call finds nothing to pay. showEarnings follows the payment in order to
// read the new balance.
void UIMoreDiamond::payOwedDiamonds() {
    if (m_owedDiamonds == 0) {
        return;
    }
    engine::audio().playEffect(sound::kDiamond);
    plugin<CEconomyPlugin>().GainDiamond(std::exchange(m_owedDiamonds, 0));
    showEarnings();
    tellOpener();
}

void UIMoreDiamond::tellOpener() const {
    engine::notifications().post(notification::kRefreshVideoCards);
    // The store is refreshed directly, and only if this dialog was opened from it and the store
    // can still be found.
    if (auto* const store = UIManager::instance().find<UIStoreDiamond>(); store && m_origin.fromStore) {
        store->refreshVideoWatch();
    }
}

bool UISignReverd::init() {
    if (!openLayout("dialog_diamond_morevideo.csb")) {
        return false;
    }
    reportScreen(ShowTab::SignIn, ShowArea::SignInReward, ShowAction::Shown);
    // The layout is shared with UIMoreDiamond, so the parts that belong to its video offer are
    // hidden here.
    for (const char* unused : {"Text_1", "Text_16", "icon_video_24", "free"}) {
        node(unused).setVisible(false);
    }
    translate("Text_congratulation", "claim_title");
    translate("Text_welcome", "claim_text");
    translate("claim", "claim_button");
    translateButton("Button_cancel", "More Diamonds Cancel");
    showNumber("Text_4", plugin<CEconomyPlugin>().GetCurDiamond());

    button("Button_turnon").onClick([this] { claim(); });
    button("Button_close").onClick([this] { close(); });
    button("Button_cancel").onClick([this] { close(); });
    return true;
}

void UISignReverd::claim() {
    reportScreen(ShowTab::SignIn, ShowArea::SignInReward, ShowAction::Tapped);
    plugin<CEconomyPlugin>().GainDiamond(kComingBackDiamonds);
    close();

    // A local video, so nothing of the dialog is used after close. Without a chance left, neither
    // the offer nor the notification follows.
    const RewardVideo video(CAdPlugin::eVideoPoint::FreeDiamonds, AdScene::SignInReward);
    if (video.ads().hasVideoChance()) {
        UIMoreDiamondReportHelper::instance().openDialog({video.scene()});
        engine::notifications().post(notification::kSignRewardTaken);
    }
}

} // namespace melorune
