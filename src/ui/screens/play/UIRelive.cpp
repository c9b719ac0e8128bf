/*
 * Runs the offer to continue after a death. `setData` fixes the price and starts a countdown,
 * which ends the run at zero unless the player pays, gives up or goes to the store first. Paying
 * ends in `keepPlaying`, which tells the board to go on. Giving up, running out of time and the
 * back key all set `m_exitOnClose`, and `onExit` turns that flag into the notification that ends
 * the run.
 */
#include "ui/screens/play/UIRelive.h"

#include "battle/CBattleSettlement.h"
#include "battle/model/BattleField.h"
#include "core/CLogic.h"
#include "core/Notifications.h"
#include "core/TopBarInfo.h"
#include "engine/actions/Actions.h"
#include "engine/io/Text.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/widgets/Progress.h"
#include "platform/CCloudData.h"
#include "services/plugins/CEconomyPlugin.h"
#include "ui/screens/home/StoreButtons.h"

namespace melorune {
namespace {

constexpr std::string_view kCountdownTimer = "countdown";

/// A price list that is shorter than the allowed continues makes them all free.
int priceOfContinue(int continueCount) {
    // The list holds one price for each continue, counted from 1: with "10|20|30" the second costs
    // 20. If three continues are allowed and the list is just "10|20", even the first is free. A
    // negative price counts as 0.
    const auto prices = engine::split(CCloudData::instance().getKeeponDiamondNum(), '|');
    const bool priced =
        std::ssize(prices) >= std::max(CCloudData::instance().getKeeponNum(), continueCount) &&
        continueCount > 0;
    return priced ? std::max(engine::toInt(prices[continueCount - 1]), 0) : 0;
}

} // namespace

bool UIRelive::init() {
    if (!openLayout("dialog_continue.csb")) {
        return false;
    }
    translate("Text_continue", "text_revival");
    translate("text_revival", "text_done");
    translateButton("Button_1", "Cancel");
    onClick("Button_2", [this] { payToContinue(); });
    button("Button_1").onClick([this] { giveUp(); });
    offerFreeDiamonds();
    setData();
    return true;
}

void UIRelive::offerFreeDiamonds() {
    const bool offered = CCloudData::instance().isRevival_Ad() && m_video.isReady();
    node("card").setVisible(offered);
    // Without an offer at the start the refresh notifications below are not observed, so the card
    // stays hidden for as long as this dialog is open.
    if (!offered) {
        return;
    }
    translate("Text_7", "text_revival_diamonds");
    translateButton("Button_buy4", "text_revival_button");
    for (const char* name : {"card", "Button_buy4"}) {
        onClick(name,
                [this] { visitStore(Diamond_SouceFrom::FreeDiamondsCard, PlayAction::FreeDiamondsTapped); });
    }
    for (const auto name : {notification::kRefreshVideoCards, notification::kRefreshVideoCardsQuietly}) {
        observe(name, [this] { node("card").setVisible(m_video.ads().hasVideoChance()); });
    }
    report(PlayAction::FreeDiamondsShown);
}

void UIRelive::setData() {
    const BattleField& field = BattleField::getInstance();
    m_price = priceOfContinue(field.continueCount());
    showNumber("Text_6", m_price);
    showNumber("Text_3", plugin<CEconomyPlugin>().GetCurDiamond());

    m_secondsLeft = CCloudData::instance().getKeeponTimeNext();
    showNumber("text_time", m_secondsLeft);
    every(
        1, [this] { timeDown(); }, kCountdownTimer);
    // The ring fills over the same number of seconds as the countdown, so both finish together.
    auto& ring = node<engine::ProgressRing>("loading_padding_6");
    ring.run(engine::act::tween(static_cast<float>(m_secondsLeft), [&ring](float progress) {
        ring.setPercent(progress * engine::Progress::kFull);
    }));

    const CBattleSettlement& settlement = logic().settlement();
    auto& record = CBattleArchive::instance();
    record.setdead_tile(static_cast<int>(field.deadTile()));
    record.setdead_site(field.deadSite());
    record.setmusic_score(settlement.score());
    record.setmusic_name(settlement.songName());
    record.setmusic_id(settlement.musicId());
    report(PlayAction::DiamondOfferOpened);
}

// Refreshes the balance on show, for example after a purchase; the price stays as it was when the
// dialog opened.
void UIRelive::Notify(Payload record) {
    if (const auto* const info = record.as<TopBarInfo>(); info && info->diamonds) {
        showNumber("Text_3", info->diamonds->count);
    }
}

// A start of 5 shows 4, 3, 2, 1 and 0, and the run ends with the 0. The `max` keeps a start of 0
// from showing -1. If another screen covers the dialog, the timer stops but the run is not ended.
void UIRelive::timeDown() {
    showNumber("text_time", std::max(--m_secondsLeft, 0));
    if (m_secondsLeft <= 0) {
        cancelTimer(kCountdownTimer);
        if (isInFront()) {
            endRun();
        }
    }
}

// Nothing starts the countdown again, so after a visit to the store the player has unlimited time
// to decide.
void UIRelive::stopCountdown() {
    cancelTimer(kCountdownTimer);
    node("text_revival").setVisible(true);
    node("loading_empty_5").setVisible(false);
}

void UIRelive::payToContinue() {
    // A balance equal to the price is enough, and a price of 0 passes with an empty balance. When
    // diamonds are short the dialog stays open behind the store, so the player can come back and
    // pay.
    if (plugin<CEconomyPlugin>().GetCurDiamond() < m_price) {
        return visitStore(Diamond_SouceFrom::ContinueOffer, PlayAction::DiamondsShort);
    }
    report(PlayAction::DiamondContinueTapped);
    report(PlayAction::DiamondContinueBought);
    plugin<CEconomyPlugin>().CostDiamond(m_price, Diamond_SouceFrom::ContinueOffer);
    keepPlaying();
}

void UIRelive::cbackAdvVideo(bool watched) {
    reportAd(AdScene::ContinueOffer, watched ? AdAction::Watched : AdAction::NotRewarded);
    if (watched) {
        report(PlayAction::VideoContinueEarned);
        keepPlaying();
    }
}

void UIRelive::giveUp() {
    // Must come before the closing animation: the timer could otherwise run out during it and end
    // the run a second time.
    cancelTimer(kCountdownTimer);
    playClosing([this] {
        logic().playBtnEffect();
        report(PlayAction::DiamondOfferCancelled);
        endRun();
    });
}

void UIRelive::visitStore(Diamond_SouceFrom from, PlayAction action) {
    stopCountdown();
    report(action);
    openDiamondStore(from);
}

// Leaves `m_exitOnClose` unset, so closing doesn't also post the end of the run.
void UIRelive::keepPlaying() {
    close();
    engine::notifications().post(notification::kKeepGame);
    CUserData::instance().addreLifeSuccess();
}

void UIRelive::endRun() {
    report(PlayAction::DiamondOfferEnded);
    // Must be set before `close`, as `onExit` reads it.
    m_exitOnClose = true;
    close();
}

void UIRelive::onExit() {
    // Posting from here gives the back key the same result as the Cancel button, since
    // `popFromUIStack` sets the same flag.
    if (m_exitOnClose) {
        engine::notifications().post(notification::kExitGame);
    }
    // Clears what the offer left in the shared record, so later entries don't carry it.
    CBattleArchive::instance().setaction(PlayAction::None);
    CBattleArchive::instance().setstate(0);
}

void UIRelive::report(PlayAction action) {
    reportContinueOffer(action, BattleField::getInstance().continueCount());
}

} // namespace melorune
