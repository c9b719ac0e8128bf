#include "ui/RewardVideo.h"

#include "ui/UIManager.h"

namespace melorune {

CAdPlugin& RewardVideo::ads() const {
    auto& ads = plugin<CAdPlugin>();
    ads.setVideoPoint(m_point);
    return ads;
}

bool RewardVideo::start(std::function<void(bool watched)> onOver) {
    reportAd(m_scene, AdAction::Tapped);
    const bool hasChance = ads().hasVideoChance();
    reportAd(m_scene, AdAction::ChanceChecked, hasChance ? AdChance::Left : AdChance::UsedUp);
    if (!hasChance) {
        return false;
    }

    m_handler = ads().setVideoOverCallback([scene = m_scene, onOver = std::move(onOver)](auto result) {
        const bool watched = result == CAdPlugin::eVideoResult::Watched;
        reportAd(scene, watched ? AdAction::Watched : AdAction::NotRewarded);
        onOver(watched);
    });
    const bool started = ads().playVideo(m_scene);
    if (!started) {
        reportAd(m_scene, AdAction::Unavailable);
    }
    return started;
}

void UIMoreDiamondReportHelper::openDialog(Origin origin) {
    m_pendingReport = origin;
    UIManager::instance().Push(eUI::MoreDiamond);
    m_pendingReport.reset();
}

} // namespace melorune
