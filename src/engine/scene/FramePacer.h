#pragma once

#include <chrono>
#include <optional>

namespace engine {

/// Tells a loop how many steps to take before each drawing, so that there are 60 a second on any display.
class FramePacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// The steps that are due at `now`. Time lost in a stall is not made up.
    int stepsDue(TimePoint now);

    /// When a loop that no display holds back should ask again.
    TimePoint nextStepTime() const;

    /// Forgets the past, as after a spell in the background.
    void reset();

private:
    std::optional<TimePoint> m_last;
    double m_owed = 0; ///< Steps; negative while ahead of the clock.
};

} // namespace engine
