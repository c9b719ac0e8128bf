/*
 * Counts game steps and calls back per-frame listeners and timers from `step`. Seconds become a
 * count of steps when a timer is made, and the returned `Subscription` decides how long it lives.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

// A float such as 0.1f is a hair more than six steps, and must not take seven.
constexpr double kRelativeSlack = 1e-6;

} // namespace

Subscription Scheduler::after(float seconds, std::function<void()> callback) {
    return addTimer(seconds, false, std::move(callback));
}

Subscription Scheduler::every(float seconds, std::function<void()> callback) {
    return addTimer(seconds, true, std::move(callback));
}

Subscription Scheduler::everyFrame(std::function<void(float)> callback) {
    return m_frameCallbacks.add(std::move(callback));
}

Subscription Scheduler::addTimer(float seconds, bool repeats, std::function<void()> callback) {
    // 0.1f seconds give just under 6 steps and fire in the sixth. The floor of 1 makes a zero
    // delay wait for the next step.
    const double interval = std::max(1.0, (1 - kRelativeSlack) * seconds * kStepsPerSecond);
    return m_timers.add({m_steps + interval, interval, repeats, std::move(callback)});
}

void Scheduler::step() {
    ++m_steps;
    m_frameCallbacks.forEach([](auto& slot) { slot.entry(kStepSeconds); });
    m_timers.forEach([this](auto& slot) {
        Timer& timer = slot.entry;
        if (timer.due <= m_steps) {
            timer.due += timer.interval;
            // Set before the call, or a repeating timer that cancels itself inside its callback
            // would be revived.
            slot.active = timer.repeats;
            timer.callback();
        }
    });
}

} // namespace engine
