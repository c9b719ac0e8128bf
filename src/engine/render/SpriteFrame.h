#pragma once

#include "engine/scene/Geometry.h"

#include <memory>

namespace engine {

class Texture;

/// A picture: a part of a texture, or all of it. False when there is none.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    Rect rect; ///< In design units, measured from the texture's top left.

    Size size() const { return rect.size(); }
    explicit operator bool() const { return texture != nullptr; }
};

} // namespace engine
