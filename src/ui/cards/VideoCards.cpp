/*
 * Runs the two cards that pay diamonds for a watched video. A tap starts a RewardVideo, and once
 * it was watched payReward pays, refreshes the card and offers another video while chances are
 * left. Notifications refresh the cards as well. The home card also polls the ad status and shows
 * a button, a countdown or neither, while the hall card fades away when no chance is left.
 */
#include "ui/cards/VideoCards.h"

#include "analytics/records/CUIShowArchive.h"
#include "core/Notifications.h"
#include "core/Xtime.h"
#include "engine/scene/NotificationCenter.h"
#include "services/plugins/CEconomyPlugin.h"

namespace melorune {
namespace {

using AdStatus = CAdPlugin::AdStatus;

constexpr float kAdCheckSeconds = 3;
constexpr float kCountdownSeconds = 0.5f;

/// The taps on any home video card since start-up.
struct VideoTaps : CSingleton<VideoTaps> {
    int s_nTouchCount = 0;
};

} // namespace

bool VideoCard::loadVideoCard(std::string_view file) {
    for (const auto name : {notification::kRefreshVideoCards, notification::kRefreshVideoCardsQuietly}) {
        observe(name, [this] { _refreshOnVideoOver(); });
    }
    return loadCard(file);
}

// Pays before the dialog opens, because UIMoreDiamond reads the balance and the latest gain to
// show the step between them.
void VideoCard::payReward() {
    plugin<CEconomyPlugin>().GainDiamond(m_video.ads().getCurReward());
    _refreshOnVideoOver();
    if (m_video.ads().hasVideoChance()) {
        UIMoreDiamondReportHelper::instance().openDialog({m_video.scene()});
    }
}

bool ItemVideo::init() {
    if (!loadVideoCard("card_video.csb")) {
        return false;
    }
    ReciveButtonEvent();
    every(kAdCheckSeconds, [this] { checkVideo(); });
    every(kCountdownSeconds, [this] { countDown(); });
    return true;
}

void ItemVideo::Notify(Payload /*record*/) {
    setTextFontSize();
    for (const char* sentence : {"Text_content_locked", "Text_content_unlock"}) {
        showText(sentence, "Watch video for free diamonds.", "text_diamond");
    }
    translate("Text_get", "video_button1");
    translate("Text_required", "video_button2");
    // Has to run before showCountdown, which writes a figure only if this has made button_time
    // visible.
    checkVideo();
    showCountdown();
}

// Redraws on every check, but reports only a change of status: Ready, Ready, NoAd reports on the
// first and third check. The first check counts as a change, since m_lastAdState starts empty.
void ItemVideo::checkVideo() {
    const AdStatus status = m_video.ads().CheckAds();
    show(status);
    if (std::exchange(m_lastAdState, status) == status) {
        return;
    }
    if (status == AdStatus::Ready) {
        timelineOf("button").loop(0, timelineOf("button").lastFrame());
        reportVideoCard(ShowAction::Shown);
        reportAd(m_video.scene(), AdAction::Offered);
    } else {
        reportAd(m_video.scene(), AdAction::ChanceChecked, AdChance::StatusChanged,
                 status == AdStatus::NoAd ? AdShortage::NoAd : AdShortage::NoChance);
    }
}

// The two buttons exclude each other, and with NoAd neither is visible.
void ItemVideo::show(AdStatus status) {
    timeline().hold(status == AdStatus::NoAd ? 1 : 0);
    node("button").setVisible(status == AdStatus::Ready);
    node("button_time").setVisible(status == AdStatus::NoChanceLeft);
    showNumber("num", m_video.ads().getNextReward());
}

void ItemVideo::showCountdown() {
    using Countdown = RewardVideo::Countdown;
    if (node("button_time").visible()) {
        // The first figure is to midnight, every refresh to the day's last second.
        const Countdown to =
            std::exchange(m_noChanceShown, true) ? Countdown::ToLastSecond : Countdown::ToMidnight;
        label("Text_time").setText(m_video.countdownText(to));
    }
}

void ItemVideo::countDown() {
    m_video.tickCountdown(
        node("button_time").visible(), [this] { checkVideo(); }, [this] { showCountdown(); });
}

void ItemVideo::ReciveButtonEvent() {
    onClick("Button_buy4", [this] {
        // Raised before it is reported, so the first tap is number 1. _onVideoOver reads the
        // counter without raising it.
        reportVideoCard(ShowAction::Tapped, ++VideoTaps::instance().s_nTouchCount);
        m_video.start([this](bool watched) { _onVideoOver(watched); });
    });
    // The countdown takes the touch, and does nothing with it.
    button("Button_buy_timecount").onClick([] {});
}

void ItemVideo::_onVideoOver(bool watched) {
    constexpr int kNothingPaid = -1;
    reportVideoCard(watched ? ShowAction::VideoRewarded : ShowAction::VideoNotRewarded,
                    VideoTaps::instance().s_nTouchCount,
                    watched ? m_video.ads().getCurReward() : kNothingPaid);
    if (watched) {
        payReward();
    }
}

// Goes by the chances left and leaves m_lastAdState alone, so the next checkVideo still notices
// and reports a change. After NoAd the look stays until that check.
void ItemVideo::_refreshOnVideoOver() {
    if (m_lastAdState != AdStatus::NoAd) {
        show(m_video.ads().hasVideoChance() ? AdStatus::Ready : AdStatus::NoChanceLeft);
    }
    showCountdown();
}

bool ItemHallVideo::init() {
    if (!loadVideoCard("card_freediamonds.csb")) {
        return false;
    }
    button("Button_buy4").onClick([this] {
        m_video.start([this](bool watched) {
            if (watched) {
                payReward();
            }
        });
    });
    timelineOf("button").loop(0, timelineOf("button").lastFrame());
    reportAd(m_video.scene(), AdAction::Offered);
    return true;
}

void ItemHallVideo::Notify(Payload /*record*/) {
    // A pooled card may come back still transparent from its fade.
    reappear();
    setTextFontSize();
    translate("Text_1", "text_revival_diamonds");
}

void ItemHallVideo::_refreshOnVideoOver() {
    // While chances remain the card stays as it is. Otherwise the hall is told to refresh only
    // after the fade and its pause, so the row does not vanish at once.
    if (!m_video.ads().hasVideoChance()) {
        _disappear([] { engine::notifications().post(notification::kRefreshHall); });
    }
}

} // namespace melorune
