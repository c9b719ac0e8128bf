#include "engine/scene/FramePacer.h"

#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

using Steps = std::chrono::duration<double, std::ratio<1, kStepsPerSecond>>;

// A gap longer than this is a stall, not a slow display.
constexpr double kLongestGap = 4.5;

// How far the game may be from the clock before it leaves the display's rhythm. Being over a half, it keeps
// the jitter of a 60 Hz display from turning 1, 1 into 0, 2.
constexpr double kLeeway = 0.75;

} // namespace

int FramePacer::stepsDue(TimePoint now) {
    const std::optional<TimePoint> last = std::exchange(m_last, now);
    const double gap = last ? Steps(now - *last).count() : 0;
    if (!last || gap > kLongestGap) {
        m_owed = 0;
        return 1;
    }
    m_owed += gap;
    const double inRhythm = std::round(gap);
    const double steps =
        std::abs(m_owed - inRhythm) <= kLeeway ? inRhythm : std::max(0.0, std::round(m_owed));
    m_owed -= steps;
    return static_cast<int>(steps);
}

FramePacer::TimePoint FramePacer::nextStepTime() const {
    return m_last ? *m_last + std::chrono::ceil<TimePoint::duration>(Steps(1 - m_owed)) : TimePoint();
}

void FramePacer::reset() {
    m_last.reset();
}

} // namespace engine
