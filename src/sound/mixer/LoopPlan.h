#pragma once

#include <optional>

namespace melorune {

/// How the looping track is filled, all in frames. It follows from the gap: the step by which the device's
/// play position moves.
struct LoopPlan {
    static constexpr int kTrackFrames = 20480;

    int gap = 0;
    /// The gap, doubled until it lasts 10 ms.
    int fillUnit = 0;
    /// How far ahead of the play position writing begins.
    int aheadOffset = 0;
    int loopFrames = 0;

    /// Nothing when no gap was measured, or one that the track cannot hold.
    static constexpr std::optional<LoopPlan> forGap(int gap, int rate, int deviceFrames) {
        constexpr int kFillUnitsPerSecond = 100;
        if (gap <= 0) {
            return std::nullopt;
        }
        int unit = gap;
        while (unit < rate / kFillUnitsPerSecond) {
            unit *= 2;
        }
        const int loopUnits = kTrackFrames / unit - kWindowUnits;
        if (loopUnits < kWindowUnits) {
            return std::nullopt;
        }
        return LoopPlan{gap, unit, deviceFrames > unit ? deviceFrames - gap : 0, unit * loopUnits};
    }

    /// What each pass writes.
    constexpr int windowFrames() const { return kWindowUnits * fillUnit; }

private:
    static constexpr int kWindowUnits = 2;
};

} // namespace melorune
