#pragma once

#include "engine/render/Blend.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <span>

namespace engine {

/// Collects what nodes draw into batches of one texture, and hands them to the graphics device.
class Renderer {
public:
    /// A corner of a shape: where it lies in the node's space, and which point of the frame it shows, in
    /// shares of the frame from its bottom left.
    struct Corner {
        Vec2 position;
        Vec2 share{};
        Color color{};
    };

    /// Stretches a frame over a box in the node's space. Without a picture the box is filled.
    void drawFrame(const DrawState& state, const SpriteFrame& frame, const Rect& box, Blend blend = {});
    /// Draws the triangles that fan out from the first corner.
    void drawFan(const DrawState& state, const SpriteFrame& frame, std::span<const Corner> corners,
                 Blend blend = {});
};

} // namespace engine
