#pragma once

#include "engine/scene/Director.h"

namespace melorune {

/// The point at those fractions of the screen's width and height: (0.5, 0.5) is its centre.
inline engine::Vec2 getUIPosition(engine::Vec2 fraction) {
    const engine::Size screen = engine::director().visibleSize();
    return {fraction.x * screen.width, fraction.y * screen.height};
}

} // namespace melorune
