#pragma once

#include "analytics/library/KSingleton.h"
#include "engine/scene/Subscription.h"

#include <array>
#include <cstdint>

namespace melorune {

/// Measures the time in the foreground, and reports it with the player's state once the game has stayed in
/// the background for a while. Main thread only.
class CScheduleReporter : public KSingleton<CScheduleReporter> {
public:
    /// At launch: starts the first foreground period.
    void init();

    /// On going to the background: stores the foreground time and schedules the report.
    void prepareToReport();

    /// On coming back: starts a new period and cancels the report.
    void endReport();

    /// Sends the report now.
    void updateToReport();

private:
    std::int64_t m_periodStartMs = 0;
    std::int64_t m_foregroundMs = 0;
    std::array<engine::Subscription, 2> m_timers;
};

} // namespace melorune
