#pragma once

#include "engine/scene/Geometry.h"

#include <cstdint>
#include <map>

union SDL_Event;

namespace engine {

class Input;

/// Where the screen lies in the window.
struct WindowGeometry {
    Size points;   ///< The window as the mouse measures it.
    Size pixels;   ///< The window as it is drawn.
    Rect viewport; ///< The screen in pixels, from the window's top left.
    Size screen;   ///< The screen in design units.
};

/// Turns SDL's mouse, finger, wheel and key events into the engine's input.
class SdlInput {
public:
    void feed(const SDL_Event& event, const WindowGeometry& geometry, Input& input);

private:
    void feedFinger(const SDL_Event& event, const WindowGeometry& geometry, Input& input);

    /// Our small touch ids by SDL's device and finger.
    std::map<std::pair<std::int64_t, std::int64_t>, int> m_fingers;
};

} // namespace engine
