#pragma once

#include "engine/io/Clock.h"

namespace melorune {

inline constexpr int kFramesPerSecond = 60;

/// Wednesday 11 June 2025, 12:00 UTC: far from any midnight or change of the clocks.
inline constexpr std::int64_t kStartTime = 1'749'643'200;

/// Holds the wall clock still while it lives, but for the steps it takes.
class HandClock {
public:
    explicit HandClock(std::int64_t unixSeconds = kStartTime) { engine::clock::setByHand(unixSeconds); }
    HandClock(const HandClock&) = delete;
    HandClock& operator=(const HandClock&) = delete;
    ~HandClock() { engine::clock::followSystem(); }

    /// Moves the clock by one frame, so that 60 make exactly a second.
    void tick() {
        constexpr std::chrono::microseconds kSecond = std::chrono::seconds(1);
        const int frame = m_frameCount++ % kFramesPerSecond;
        engine::clock::advance(kSecond * (frame + 1) / kFramesPerSecond - kSecond * frame / kFramesPerSecond);
    }

private:
    int m_frameCount = 0;
};

} // namespace melorune
