#pragma once

#include "engine/scene/Geometry.h"

#include <optional>
#include <span>

namespace melorune {

struct AnimationRecord;

/// Chooses the ground's tint, in steps from white to the animation's colour, by how fast the player taps.
class SpeedTint {
public:
    /// The new tint when it changes. `taps` are the times of the latest taps, the oldest first, and
    /// `songRate` is the tiles a second with which the song begins.
    std::optional<engine::Color> update(const AnimationRecord& animation, std::span<const float> taps,
                                        float songRate, float gameTime);

private:
    int m_level = 0;
    float m_levelTime = 0;
    bool m_upgraded = false;
};

} // namespace melorune
