#pragma once

#include "core/CSingleton.h"
#include "services/plugins/CAdPlugin.h"

#include <functional>
#include <optional>

namespace melorune {

/// One place that offers reward videos. It reports each step, and its result never outlives it.
class RewardVideo {
public:
    using Handler = std::function<void(bool watched)>;
    using Reporter = void (*)(AdScene, AdAction, AdChance);

    RewardVideo(CAdPlugin::eVideoPoint point, AdScene scene, Reporter report = reportStep)
        : m_point(point), m_scene(scene), m_report(report) {}

    /// The ad plugin with this point selected: other screens select theirs at any time.
    CAdPlugin& ads() const;
    AdScene scene() const { return m_scene; }

    /// Whether the provider has a video at all. It is asked with the continue offer's placement everywhere.
    static bool providerHasOne();
    /// Whether a video can be watched here now.
    bool isReady() const { return ads().CheckAds() == CAdPlugin::AdStatus::Ready && providerHasOne(); }

    /// The video button was tapped: starts the video, unless today's are used up or there is none.
    bool start(Handler onOver);
    /// Starts the video without asking whether the day has one left.
    bool play(Handler onOver);

    /// Where a countdown runs to: the home card's first figure counts the last second of the day too.
    enum class Countdown { ToLastSecond, ToMidnight };

    /// Once the day's videos are used up: how long until they come back, as in "03:05:09".
    std::string countdownText(Countdown to = Countdown::ToLastSecond) const;
    /// Whether the day in which the videos were used up has run out, so that they may be back.
    bool countdownOver() const;
    /// A tick of the countdown that shows while the day's videos are used up (`waiting`): once the day has
    /// run out it looks for them at once, not at the next check; otherwise it shows the time left.
    void tickCountdown(bool waiting, const std::function<void()>& lookAgain,
                       const std::function<void()>& showTimeLeft) const;

private:
    static void reportStep(AdScene scene, AdAction action, AdChance chance) {
        reportAd(scene, action, chance);
    }

    CAdPlugin::eVideoPoint m_point;
    AdScene m_scene;
    Reporter m_report;
    engine::Subscription m_handler;
};

/// Tells the more-diamonds dialog, while it is being built, where it was opened from.
class UIMoreDiamondReportHelper : public CSingleton<UIMoreDiamondReportHelper> {
public:
    struct Origin {
        AdScene scene = AdScene::None;
        bool fromStore = false;
    };

    void openDialog(Origin origin);

    /// Set only during `openDialog`.
    const std::optional<Origin>& pendingReport() const { return m_pendingReport; }

private:
    std::optional<Origin> m_pendingReport;
};

} // namespace melorune
