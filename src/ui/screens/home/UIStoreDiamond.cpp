/*
 * Sells diamond packs at the prices the economy plugin delivers, and gives diamonds for watched
 * videos. Once the dialog is on stage it asks for the price list; answers come back through
 * `Notify` as store events, which fill the packs or end a purchase. The price request and a
 * purchase share one loading mask and one timer, and `m_pendingPack` tells the two waits apart.
 * The video offer runs beside this on two repeating timers.
 */
#include "ui/screens/home/UIStoreDiamond.h"

#include "analytics/NetWorkManager.h"
#include "analytics/records/CDiamondBuyArchive.h"
#include "core/Json.h"
#include "core/Notifications.h"
#include "core/TopBarInfo.h"
#include "data/player/CUserData.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/io/Text.h"
#include "engine/scene/NotificationCenter.h"
#include "services/plugins/CEconomyPlugin.h"
#include "services/plugins/CRechargePlugin.h"
#include "ui/Sounds.h"
#include "ui/UIManager.h"
#include "ui/screens/home/DiamondDialogs.h"
#include "ui/screens/home/ModalDialogs.h"
#include "ui/text/LanguageManage.h"

namespace melorune {
namespace {

using AdStatus = CAdPlugin::AdStatus;
using StoreEventKind = TopBarInfo::StoreEventKind;

constexpr float kAdCheckSeconds = 3;
constexpr float kCountdownSeconds = 0.5f;
/// A purchase service that has not answered by then may never answer; a later answer is still credited.
constexpr float kGiveUpWaitingSeconds = 20;
constexpr std::string_view kWaitingTimer = "waiting";

// Has to be read before `onExit` sets the value back: the constructor picks the ad scene by it and
// `init` reports it.
Diamond_SouceFrom openSource() {
    return Diamond_SouceFrom{CUserData::instance().getClickDiamond()};
}

} // namespace

UIStoreDiamond::UIStoreDiamond()
    : m_video(CAdPlugin::eVideoPoint::FreeDiamonds, openSource() == Diamond_SouceFrom::DiamondButton
                                                        ? AdScene::DiamondStoreFromButton
                                                        : AdScene::DiamondStore) {}

bool UIStoreDiamond::init() {
    if (!openStore("dialog_shop_diamond_video.csb", "Button_1")) {
        return false;
    }
    // Read once and kept, since the opening report and the layout in `isFirstCharge` both depend
    // on it.
    m_firstPurchaseBonus = plugin<CRechargePlugin>().IsFristRecharge();
    reportAd(m_video.scene(), AdAction::Offered);
    reportDiamondStoreOpened(openSource(), m_firstPurchaseBonus);

    translate("Text_1", "Get More Diamonds");
    translate("Text_4", "no_gp");
    translate("Text_get", "video_button1");
    translate("Text_available", "video_button2");
    isFirstCharge();
    showDiamonds();

    // The panels stay hidden until `updatePurchaseItem` has a price and a product ID for them.
    for (int pack = 0; pack < kPacks; ++pack) {
        node(ofPack("Panel_", pack)).setVisible(false);
        button(ofPack("Button_buy", pack)).onClick([this, pack] { buy(pack); });
    }
    button("Button_buy4").onClick([this] {
        reportDiamondVideoTapped();
        m_video.start([this](bool watched) { _onVideoOver(watched); });
    });
    // Sets the video area at once; the timers below only keep it up to date.
    checkVideo();
    every(kAdCheckSeconds, [this] { checkVideo(); });
    every(kCountdownSeconds, [this] { countDown(); });
    return true;
}

// The next opening counts as coming from the diamond button unless its opener sets another source.
void UIStoreDiamond::onExit() {
    CUserData::instance().setClickDiamond(static_cast<int>(Diamond_SouceFrom::DiamondButton));
}

// The plain title and the bonus banner exclude each other. English has a picture for the doubling,
// other languages a text in its place.
void UIStoreDiamond::isFirstCharge() {
    const bool english = LanguageManage::getInstance().isEnglish();
    node("Text_1").setVisible(!m_firstPurchaseBonus);
    node("bg_firstbonus").setVisible(m_firstPurchaseBonus);
    node("icon_double_diamonds").setVisible(english);
    node("Text_double_all").setVisible(!english);
    translate("Text_bonus", "left_onwindow");
    translate("Text_double_diamonds", "mid_onwindow");
    translate("Text_double_all", "text_diawindow");
    for (int pack = 0; pack < kPacks; ++pack) {
        // Looked up inside its own panel, because the packs use the same child name.
        node(node(ofPack("Panel_", pack)), "num_x2").setVisible(m_firstPurchaseBonus);
    }
}

void UIStoreDiamond::showDiamonds() {
    showNumber("num_diamond", plugin<CEconomyPlugin>().GetCurDiamond());
}

// Records of another type, or without a store event, are ignored. The balance is redrawn before
// the event itself is handled.
void UIStoreDiamond::Notify(Payload record) {
    const auto* const info = record.as<TopBarInfo>();
    if (!info || !info->storeEvent) {
        return;
    }
    if (info->diamonds) {
        showDiamonds();
    }
    switch (info->storeEvent->kind) {
    case StoreEventKind::PriceList:
        return updatePurchaseItem(info->storeEvent->priceList);
    case StoreEventKind::NoPriceList:
        return updateItemFailed();
    case StoreEventKind::Purchased:
        return onPurchased(*info->storeEvent);
    case StoreEventKind::PurchaseFailed:
    case StoreEventKind::PurchaseCancelled:
        return onPurchaseEnded(info->storeEvent->kind == StoreEventKind::PurchaseFailed);
    }
}

// Offline there is no answer to wait for, so the failure text appears without the mask and its
// timer.
void UIStoreDiamond::getPurchaseItems() {
    if (NetWorkManager::instance().getCurrentWorkStatus() != NetworkStatus::Offline) {
        lockTouch();
        plugin<CEconomyPlugin>().GetPurchaseItem();
    } else {
        updateItemFailed();
    }
}

// The position in the array decides the pack. An entry that is no object is skipped and its panel
// is not shown, but one without a price or product ID fails the list. Entries past the last pack
// are checked for these two as well, though not for a known number of diamonds.
void UIStoreDiamond::updatePurchaseItem(const std::string& priceList) {
    const json::Document document = json::parse(priceList);
    if (!document.IsArray()) {
        return updateItemFailed();
    }
    const auto offers = json::elements(document);
    for (int pack = 0; pack < std::ssize(offers); ++pack) {
        if (!offers[pack].IsObject()) {
            continue;
        }
        const std::string price = json::textOf(offers[pack], "price");
        const std::string productId = json::textOf(offers[pack], "productId");
        if (price.empty() || productId.empty() ||
            (pack < kPacks && CEconomyPlugin::diamondsIn(productId) == 0)) {
            return updateItemFailed();
        }
        if (pack < kPacks) {
            // `buy` takes the product from here, and `onPurchased` finds the pack again by it.
            m_shownProductIds.at(pack) = productId;
            showNumber(ofPack("num_diamond", pack), CEconomyPlugin::diamondsIn(productId));
            label(ofPack("num_purchase", pack)).setText(price);
            node(ofPack("Panel_", pack)).setVisible(true);
        }
    }
    node("Panel_curtain_0").setVisible(false);
    // A list may come after the store has given up waiting for it, and then the packs can be bought after
    // all.
    node("Panel_text_no_googleservice").setVisible(false);
    unlockTouch();
}

// Ends every kind of unsuccessful price request: offline, refused, unreadable or unanswered.
void UIStoreDiamond::updateItemFailed() {
    unlockTouch();
    node("Panel_text_no_googleservice").setVisible(true);
}

void UIStoreDiamond::lockTouch() {
    UIManager::instance().Push(eUI::LoadingMask);
    after(
        kGiveUpWaitingSeconds, [this] { giveUpWaiting(); }, kWaitingTimer);
}

// The timer has to go together with the mask; left running, it would report a failure for a wait
// that has already ended.
void UIStoreDiamond::unlockTouch() {
    cancelTimer(kWaitingTimer);
    UIManager::instance().close(eUI::LoadingMask);
}

// Without a pending pack the wait was for the price list. Otherwise the purchase is given up, and
// clearing `m_pendingPack` lets the player tap a pack again.
void UIStoreDiamond::giveUpWaiting() {
    if (!m_pendingPack) {
        return updateItemFailed();
    }
    m_pendingPack.reset();
    unlockTouch();
    UIManager::instance().open(eUI::FailToPay, UIFailToPay::Reason::Unanswered);
}

void UIStoreDiamond::buy(int pack) {
    const std::string& productId = m_shownProductIds.at(pack);
    if (m_pendingPack || productId.empty()) {
        return;
    }
    // Set before the request, so that an answer arriving while `BuyItem` still runs clears it and
    // is not overwritten afterwards.
    m_pendingPack = pack;
    lockTouch();
    plugin<CEconomyPlugin>().BuyItem(productId);
    // Packs count from 0 here and from 1 in the report.
    reportDiamondPackTapped(pack + 1, productId);
}

// The economy plugin has credited the diamonds already, also when no store was open.
void UIStoreDiamond::onPurchased(const TopBarInfo::StoreEvent& purchase) {
    unlockTouch();
    m_pendingPack.reset();
    // Without diamonds there is nothing to report or celebrate, but the wait above has ended all
    // the same.
    if (purchase.diamonds == 0) {
        return;
    }
    reportDiamondPurchase(purchase.diamonds, purchase.firstPurchase);

    // The bonus layout is chosen only in `init`, so a store left open would go on promising the
    // bonus after it was used.
    if (purchase.firstPurchase) {
        close();
        UIManager::instance().open(eUI::GainDiamond, purchase.diamonds);
    } else {
        // Found by product and not by `m_pendingPack`, which is already cleared and may never have
        // been set for a late answer. An unknown product plays the animation of pack 0.
        const auto shown = std::ranges::find(m_shownProductIds, purchase.productId);
        playGainAnim(shown == m_shownProductIds.end() ? 0
                                                      : static_cast<int>(shown - m_shownProductIds.begin()),
                     [this] { showDiamonds(); });
        engine::audio().playEffect(sound::kDiamond);
    }
}

// A cancelled purchase just ends the wait; only a failed one opens a dialog.
void UIStoreDiamond::onPurchaseEnded(bool failed) {
    m_pendingPack.reset();
    unlockTouch();
    if (failed) {
        UIManager::instance().Push(eUI::FailToPay);
    }
    reportDiamondStep(DiamondAction::PurchaseFailed);
}

// One status drives three nodes, so at most one of them is visible. The amount shown is at least
// 1, even if the next reward is 0.
void UIStoreDiamond::checkVideo() {
    const AdStatus status = m_video.ads().CheckAds();
    node("Node_btn_free").setVisible(status == AdStatus::Ready);
    node("Node_btn_time").setVisible(status == AdStatus::NoChanceLeft);
    node("Node_btn_disable").setVisible(status == AdStatus::NoAd);
    showNumber("num_diamond4", std::max(m_video.ads().getNextReward(), 1));
    showCountdown();
}

void UIStoreDiamond::showCountdown() {
    label("Text_time").setText(m_video.countdownText());
}

void UIStoreDiamond::countDown() {
    m_video.tickCountdown(
        node("Node_btn_time").visible(), [this] { checkVideo(); }, [this] { showCountdown(); });
}

void UIStoreDiamond::_onVideoOver(bool watched) {
    if (!watched) {
        return reportDiamondStep(DiamondAction::VideoClosed);
    }
    // Taken before the reward is added, because the dialog opened below is given the balance from
    // before the video.
    const int before = plugin<CEconomyPlugin>().GetCurDiamond();
    plugin<CEconomyPlugin>().GainDiamond(m_video.ads().getCurReward());
    engine::audio().playEffect(sound::kDiamond);
    refreshVideoWatch();

    if (m_video.ads().hasVideoChance()) {
        UIMoreDiamondReportHelper::instance().openDialog({m_video.scene(), true});
        if (auto* const dialog = UIManager::instance().find<UIMoreDiamond>()) {
            dialog->setCurDiamond(before);
        }
    }
    reportDiamondStep(DiamondAction::VideoWatched);
}

// Also called from the dialog for further videos. When no chance is left, the store is opened
// anew.
void UIStoreDiamond::refreshVideoWatch() {
    checkVideo();
    showDiamonds();
    engine::notifications().post(notification::kRefreshVideoCardsQuietly);
    if (!m_video.ads().hasVideoChance()) {
        reopen();
    }
}

// The label's own text holds the progress, so the caller just repeats this call. The steps are 1,
// 1 and 2 per pack, and the limit absorbs an overshoot: with a doubled amount of 120, the third
// pack goes from 119 to 120, not 121, and stays there.
void UIStoreDiamond::saleUpdate() {
    constexpr std::array kSteps{1, 1, 2};
    for (int pack = 0; pack < kPacks; ++pack) {
        const std::string name = ofPack("num_diamond", pack);
        const int doubled =
            CEconomyPlugin::kFirstPurchaseFactor * CEconomyPlugin::kProducts.at(pack).diamonds;
        showNumber(name, std::min(engine::toInt(label(name).text()) + kSteps.at(pack), doubled));
    }
}

} // namespace melorune
