#pragma once

#include "engine/scene/Subscribers.h"

#include <functional>

namespace engine {

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.0f / kStepsPerSecond;

/// Calls back in game time, which moves one step at a time. Within a step the per-frame callbacks run
/// first and then the timers that are due, each kind in the order of its making. Main thread only.
class Scheduler {
public:
    /// Fires once, in the first step by which `seconds` have passed; never within this call.
    Subscription after(float seconds, std::function<void()> callback);
    /// Fires every `seconds` without drifting, at most once a step.
    Subscription every(float seconds, std::function<void()> callback);
    /// Fires in every step, with the step's length in seconds.
    Subscription everyFrame(std::function<void(float)> callback);

    void step();

private:
    struct Timer {
        double due = 0; ///< In steps, like the interval.
        double interval = 0;
        bool repeats = false;
        std::function<void()> callback;
    };

    Subscription addTimer(float seconds, bool repeats, std::function<void()> callback);

    Subscribers<std::function<void(float)>> m_frameCallbacks;
    Subscribers<Timer> m_timers;
    double m_steps = 0;
};

/// The living director's scheduler.
Scheduler& scheduler();

} // namespace engine
