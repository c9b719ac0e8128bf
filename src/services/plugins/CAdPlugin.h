#pragma once

#include "analytics/records/CAdsDataArchive.h"
#include "services/plugins/CallbackSlot.h"
#include "services/plugins/IPlugin.h"

#include <cstdint>
#include <string>
#include <vector>

namespace melorune {

/// Reward videos: how many each point still offers today, what they pay, and the hand-off to the Java side.
/// A screen selects its point, installs its handler, calls `playVideo` and, when the video was watched,
/// pays `getCurReward` itself.
class CAdPlugin : public IPlugin {
public:
    static constexpr std::string_view kKind = pluginKind::kAd;

    enum class eVideoPoint { FreeDiamonds = 0, LifeStore = 1 };

    /// How an ad ended, in the Java side's numbers. A reward video ends with `Watched` or `Abandoned`.
    enum class eVideoResult { None = 0, Shown = 1, Watched = 2, Abandoned = 3, Unavailable = 5 };

    /// Where an ad is offered: the Java side takes the numbers of the reports as its placements.
    using eVideoStat = AdScene;

    enum class AdStatus { NoAd = 0, NoChanceLeft = 1, Ready = 2 };

    using VideoHandler = CallbackSlot<eVideoResult>::Handler;

    CAdPlugin();

    std::string_view GetKind() const override { return kKind; }

    /// A point that the remote configuration does not list leaves the selection as it is.
    void setVideoPoint(eVideoPoint point);
    bool hasVideoChance();
    AdStatus CheckAds();
    bool canShowAd() const;

    /// The handler is called once, with `Watched` or `Abandoned`. It replaces any earlier one and is
    /// withdrawn when the subscription ends, so keep that in the screen.
    engine::Subscription setVideoOverCallback(VideoHandler handler);
    /// False, after a toast, when the Java side has no video.
    bool playVideo(eVideoStat placement, int argument = 0);
    /// The Java side's answer. It selects the point that the video was started for again.
    void _onVideoOver(eVideoResult result);

    /// The reward of the video just watched, and of the next one.
    int getCurReward() const;
    int getNextReward() const;
    /// The Unix second at which the point was used up; 0 while it is not.
    std::int64_t GetAdLastTime(eVideoPoint point) const;
    /// Opens again every point that was used up on an earlier day.
    void checkAdTime();

private:
    struct StVideoPoint {
        bool open = false;
        int total = 0;
        int count = 0;
        std::vector<int> rewards{};
        std::int64_t capTime = 0;
    };

    void init();
    static bool needsReset(const StVideoPoint& point);
    void countVideo(StVideoPoint& point);
    int rewardAt(int offsetFromCount) const;
    template <typename Field>
    std::string joined(Field StVideoPoint::*field) const;
    void _saveVideoTime() const;
    void _saveCurVideoCount() const;

    CallbackSlot<eVideoResult> m_videoOverCallback;
    /// Never resized after `init`: the two pointers below point into it.
    std::vector<StVideoPoint> m_points;
    StVideoPoint* m_current = nullptr;
    StVideoPoint* m_playing = nullptr;
};

} // namespace melorune
