/*
 * Sells lives for gold and, while a video is available, gives lives for watching one. A purchase
 * has two halves: the click marks the pack as pending and starts an animation, and
 * `settlePurchase` later adds the lives and takes the gold. Settling also happens early, when the
 * dialog goes or a video's animation takes over. `m_pendingPack` ties the halves together, so each
 * click is settled once at most.
 */
#include "ui/screens/home/UIStoreLife.h"

#include "analytics/records/CDiamondBuyArchive.h"
#include "analytics/records/CLifeArchive.h"
#include "analytics/records/CUIShowArchive.h"
#include "core/CLogic.h"
#include "core/Notifications.h"
#include "core/TopBarInfo.h"
#include "data/player/CUserData.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/io/Store.h"
#include "platform/NativeUtils.h"
#include "services/plugins/CEconomyPlugin.h"
#include "services/plugins/CEnergyPlugin.h"
#include "ui/Sounds.h"
#include "ui/screens/home/StoreButtons.h"
#include "ui/text/LanguageManage.h"
#include "ui/text/Wording.h"

#include <array>

namespace melorune {
namespace {

struct LifePack {
    int price;
    int lives;
};

// Indexed by pack: pack 1, for example, gives 10 lives for 430 gold.
constexpr std::array kLifePacks{LifePack{220, 5}, LifePack{430, 10}, LifePack{850, 20}};

constexpr float kChargeDelay = 0.1f;
constexpr std::string_view kChargeTimer = "charge";

bool openedByPlayer() {
    return CUserData::instance().getClickLifeSelf();
}

} // namespace

UIStoreLife::UIStoreLife()
    : m_video(CAdPlugin::eVideoPoint::LifeStore,
              openedByPlayer() ? AdScene::LifeStore : AdScene::LifeStoreForLevel) {}

bool UIStoreLife::init() {
    reportBlankDiamondRecord();
    reportScreen(ShowTab::LifeStore, ShowArea::LifeStore, ShowAction::Tapped);
    reportLifeStoreOpened(openedByPlayer());
    reportScreen(ShowTab::LifeStore, ShowArea::LifeStore, ShowAction::Shown);
    reportAd(m_video.scene(), AdAction::Offered);
    // The constructor and the opening report above have to read the flag before this line sets it
    // back.
    CUserData::instance().setClickLifeSelf(true);

    // Asked once, so that the layout and the binding of its video button agree.
    const bool hasVideo = m_video.ads().hasVideoChance();
    if (!openStore(hasVideo ? "dialog_shop_energy_invitefriends.csb" : "dialog_shop_energy.csb",
                   "Button_close")) {
        return false;
    }
    translate("Text_title", "Energy Supply");
    translate("text_timebg_energyshop", "Time to next life");
    showNumber("num_lifeenergy", plugin<CEnergyPlugin>().lives());
    bindPacks();
    if (hasVideo) {
        bindVideo();
    }
    observe(notification::kAdReward, [this] { reciveAdReward(); });
    return true;
}

void UIStoreLife::bindPacks() {
    for (int pack = 0; pack < kPacks; ++pack) {
        showNumber(ofPack("num_", pack), kLifePacks.at(pack).price);
        showNumber(ofPack("num_line", pack), kLifePacks.at(pack).lives);
        button(ofPack("Button_buy", pack)).onClick([this, pack] { buyButtonEvent(pack); });
    }
}

void UIStoreLife::bindVideo() {
    translate("Text_get", "video_button1");
    showNumber("num_line1_0", m_video.ads().getNextReward());
    button("Button_buy4").onClick([this] { watchVideo(); });
}

void UIStoreLife::Notify(Payload record) {
    if (const auto* const info = record.as<TopBarInfo>(); info && info->lives) {
        showNumber("num_lifeenergy", info->lives->count);
        label("text_time_energyshop").setText(minutesAndSeconds(info->lives->secondsToNext));
        // The countdown shows only while lives are missing: with a maximum of 5 it is visible at 4
        // and hidden at 5.
        setCounterVisible(info->lives->count < info->lives->maximum);
    }
}

void UIStoreLife::setCounterVisible(bool visible) {
    node("timebg_energyshop").setVisible(visible);
}

// The gold is checked here but taken only on settling. Ignoring clicks in between keeps two
// purchases from relying on the same gold. Having exactly the price is enough.
void UIStoreLife::buyButtonEvent(int pack) {
    if (m_pendingPack) {
        return;
    }
    const bool affordable = plugin<CEconomyPlugin>().GetCurGold() >= kLifePacks.at(pack).price;
    if (affordable) {
        m_pendingPack = pack;
        engine::audio().playEffect(sound::kLife);
        // Settling waits for the end of the animation and then a tenth of a second more.
        timeline().play(ofPack("lives", pack), [this] {
            after(
                kChargeDelay, [this] { settlePurchase(); }, kChargeTimer);
        });
    } else {
        logic().playBtnEffect();
        openGoldStoreForShortfall();
    }
    reportLifePack(pack + 1, kLifePacks.at(pack).lives, affordable);
}

// May be called at any time. The pending pack is cleared as it is read, so a second call finds
// nothing to settle, and cancelling the timer drops the delayed call.
void UIStoreLife::settlePurchase() {
    cancelTimer(kChargeTimer);
    if (const auto pack = std::exchange(m_pendingPack, std::nullopt)) {
        // Lives kept without their price would be free after a kill in between.
        const engine::Store::Batch purchase(engine::store());
        plugin<CEnergyPlugin>().addEnergy(kLifePacks.at(*pack).lives);
        plugin<CEconomyPlugin>().GainGold(-kLifePacks.at(*pack).price);
    }
}

void UIStoreLife::watchVideo() {
    reportAd(m_video.scene(), AdAction::Tapped);
    // Asked again at the tap, as the answer that chose the layout dates from `init`.
    if (m_video.ads().hasVideoChance()) {
        m_video.play([this](bool watched) { _onVideoOver(watched); });
    } else {
        NativeUtils::toastTip(LanguageManage::getInstance().getlanguageData("RecoverToast"));
        reportLifeVideoUsedUp(openedByPlayer());
    }
}

// A video that was not watched to its end changes nothing.
void UIStoreLife::_onVideoOver(bool watched) {
    if (!watched) {
        return;
    }
    showVideoReward();
    plugin<CEnergyPlugin>().addEnergy(m_video.ads().getCurReward());
    showNumber("num_line1_0", m_video.ads().getNextReward());
    // Opening anew lets `init` choose the layout without a video.
    if (!m_video.ads().hasVideoChance()) {
        reopen();
    }
}

// Plays the effects and reports the reward; the lives are not added on this path.
void UIStoreLife::reciveAdReward() {
    showVideoReward();
    reportLifeVideoRewarded(openedByPlayer());
}

void UIStoreLife::showVideoReward() {
    // This animation cuts off that of a purchase, whose end would have settled it.
    settlePurchase();
    timeline().play("video");
    engine::audio().playEffect(sound::kLife);
}

} // namespace melorune
