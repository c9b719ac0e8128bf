#pragma once

#include "core/CSingleton.h"
#include "services/plugins/CAdPlugin.h"

#include <optional>

namespace melorune {

class UIBase;

/// One place that offers reward videos. It reports each step, and its result never outlives it.
class RewardVideo {
public:
    RewardVideo(CAdPlugin::eVideoPoint point, AdScene scene) : m_point(point), m_scene(scene) {}

    /// The ad plugin with this point selected: other screens select theirs at any time.
    CAdPlugin& ads() const;
    AdScene scene() const { return m_scene; }

    /// The video button was tapped: starts the video, unless today's are used up or there is none.
    bool start(std::function<void(bool watched)> onOver);

private:
    CAdPlugin::eVideoPoint m_point;
    AdScene m_scene;
    engine::Subscription m_handler;
};

/// Tells the more-diamonds dialog, while it is being built, where it was opened from.
class UIMoreDiamondReportHelper : public CSingleton<UIMoreDiamondReportHelper> {
public:
    struct Origin {
        AdScene scene = AdScene::None;
        UIBase* opener = nullptr;
    };

    void openDialog(Origin origin);

    /// Set only during `openDialog`.
    const std::optional<Origin>& pendingReport() const { return m_pendingReport; }

private:
    std::optional<Origin> m_pendingReport;
};

} // namespace melorune
