/*
 * Runs a reward video from the tap to its result and reports the steps on the way. start checks
 * the day's chances and hands over to play, which registers for the result and then asks the
 * plugin to begin. The countdown methods work from the last ad time of the same point. openDialog
 * lends the more-diamonds dialog its origin while the dialog is pushed.
 */
#include "ui/RewardVideo.h"

#include "platform/Platform.h"
#include "ui/UIManager.h"
#include "ui/text/Wording.h"

namespace melorune {

CAdPlugin& RewardVideo::ads() const {
    auto& ads = plugin<CAdPlugin>();
    ads.setVideoPoint(m_point);
    return ads;
}

bool RewardVideo::providerHasOne() {
    return Platform::canShowAd(AdType::RewardVideo, static_cast<int>(AdScene::ContinueOffer), 0);
}

bool RewardVideo::start(Handler onOver) {
    m_report(m_scene, AdAction::Tapped, AdChance::None);
    const bool hasChance = ads().hasVideoChance();
    m_report(m_scene, AdAction::ChanceChecked, hasChance ? AdChance::Left : AdChance::UsedUp);
    return hasChance && play(std::move(onOver));
}

bool RewardVideo::play(Handler onOver) {
    // Registered before playVideo, so a result that arrives during that call is not missed.
    m_handler =
        ads().setVideoOverCallback([this, onOver = std::move(onOver)](CAdPlugin::eVideoResult result) {
            const bool watched = result == CAdPlugin::eVideoResult::Watched;
            // Only a video closed before its end is one that was not rewarded; other results are no
            // watching at all.
            if (watched || result == CAdPlugin::eVideoResult::Abandoned) {
                m_report(m_scene, watched ? AdAction::Watched : AdAction::NotRewarded, AdChance::None);
            }
            // Runs for unreported results as well, with false.
            onOver(watched);
        });
    const bool started = ads().playVideo(m_scene);
    if (!started) {
        m_report(m_scene, AdAction::Unavailable, AdChance::None);
    }
    return started;
}

std::string RewardVideo::countdownText(Countdown to) const {
    return timeUntilDayEnds(ads().GetAdLastTime(m_point), to == Countdown::ToMidnight ? 1 : 0);
}

bool RewardVideo::countdownOver() const {
    return secondsUntilDayEnds(ads().GetAdLastTime(m_point)) == 0;
}

void RewardVideo::tickCountdown(bool waiting, const std::function<void()>& lookAgain,
                                const std::function<void()>& showTimeLeft) const {
    // Exactly one of the two functions runs on a tick, so both must be set.
    if (waiting && countdownOver()) {
        lookAgain();
    } else {
        showTimeLeft();
    }
}

void UIMoreDiamondReportHelper::openDialog(Origin origin) {
    // Must be set before Push, and read by the dialog before Push returns.
    m_pendingReport = origin;
    UIManager::instance().Push(eUI::MoreDiamond);
    m_pendingReport.reset();
}

} // namespace melorune
