#pragma once

#include "engine/scene/Geometry.h"

#include <functional>
#include <span>

namespace engine {

/// One finger, or the mouse while its button is down. Points are on the screen, in design units.
struct Touch {
    int id = 0; ///< The same from the touch's beginning to its end; later touches use it again.
    Vec2 position;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return position - previous; }
};

/// Takes touches one by one. Only a touch that `began` claims, by answering true, reaches the other three.
struct TouchHandler {
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    std::function<void(const Touch&)> cancelled{};
    /// Whether a claimed touch goes no further.
    bool swallows = true;
};

/// Takes all the touches of an event at once, after the one-by-one handlers and but for those swallowed.
struct MultiTouchHandler {
    using Callback = std::function<void(std::span<const Touch>)>;

    Callback began{};
    Callback moved{};
    Callback ended{};
    Callback cancelled{};
};

enum class Key { Back, Enter, Home };

/// Answers true to keep the key from the handlers behind.
using KeyHandler = std::function<bool(Key)>;

struct Wheel {
    Vec2 position; ///< Of the pointer.
    Vec2 notches;  ///< Positive y is away from the user, positive x to the right.
};

/// Answers true to keep the turn from the handlers behind.
using WheelHandler = std::function<bool(const Wheel&)>;

} // namespace engine
