#pragma once

#include "ui/RewardVideo.h"
#include "ui/cards/UIItem.h"

namespace melorune {

/// A card that pays diamonds for a video.
class VideoCard : public UIItem {
protected:
    explicit VideoCard(AdScene scene) : m_video(CAdPlugin::eVideoPoint::FreeDiamonds, scene) {}

    bool loadVideoCard(std::string_view file);

    /// A video was watched, here or on another screen.
    virtual void _refreshOnVideoOver() = 0;

    /// Pays for a watched video, and offers the next one.
    void payReward();

    RewardVideo m_video;
};

/// The home page's video card. When the day's videos are used up it counts down to midnight.
class ItemVideo : public VideoCard {
public:
    ItemVideo() : VideoCard(AdScene::HomeVideoCard) {}

    bool init() override;
    void Notify(Payload record) override;

private:
    void checkVideo();
    void show(CAdPlugin::AdStatus status);
    void showCountdown();
    void countDown();
    void ReciveButtonEvent();
    void _onVideoOver(bool watched);
    void _refreshOnVideoOver() override;

    std::optional<CAdPlugin::AdStatus> m_lastAdState;
    bool m_noChanceShown = false;
};

/// The hall page's video card, which goes when the day's videos are used up.
class ItemHallVideo : public VideoCard {
public:
    ItemHallVideo() : VideoCard(AdScene::HallVideoCard) {}

    bool init() override;
    void Notify(Payload record) override;

private:
    void _refreshOnVideoOver() override;
};

} // namespace melorune
