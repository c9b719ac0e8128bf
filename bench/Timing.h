/*
 * Shared helpers for the benchmarks that time their passes by hand: clock types, a percentile, and
 * a hook that times the scene walk within a draw.
 */
#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/PerformanceHooks.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace melorune {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Takes a copy, because it sorts. 40 values at 99 give index 39, the largest. An empty list or a
// percent of 100 makes at() throw.
inline double percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values.at(values.size() * percent / 100);
}

/// Times the walk that turns the scene into drawing commands, without the graphics driver's share.
class SceneWalk : public engine::FrameHooks {
public:
    // The director holds a plain pointer to this object, and the destructor clears it without
    // restoring an earlier hook, so use one at a time.
    SceneWalk() { engine::director().setFrameHooks(this); }
    ~SceneWalk() override { engine::director().setFrameHooks(nullptr); }

    Milliseconds draw() {
        engine::director().draw();
        return m_took;
    }

private:
    timeval* OnVisitSceneBegin(timeval*) override {
        m_began = Clock::now();
        return nullptr;
    }
    void OnVisitSceneEnd() override { m_took = Clock::now() - m_began; }

    Clock::time_point m_began;
    Milliseconds m_took{};
};

} // namespace melorune
