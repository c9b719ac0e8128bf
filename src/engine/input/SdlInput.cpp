/*
 * Turns SDL events into touches, wheel turns and key releases for Input. Mouse and finger
 * positions are both brought to shares of the window, so one formula takes them to design units,
 * with y pointing up. The mouse is touch 0, and fingers take numbers from 1, kept in m_fingers
 * until they lift. Mouse moves are passed on unchecked, as Input drops those of a touch that is
 * not down.
 */
#include "engine/input/SdlInput.h"

#include "engine/input/Input.h"

#include <SDL_events.h>

namespace engine {
namespace {

constexpr int kMouseTouch = 0;

/// From shares of the window, measured from its top left.
Vec2 onScreen(Vec2 share, const WindowGeometry& geometry) {
    // Take 1000 by 600 pixels, a viewport of 800 by 600 with x 100 and top() 600, and a screen of
    // 400 by 300. The share (0.5, 0.25) then gives x = (500 - 100) / 800 * 400 = 200 and y = (600
    // - 150) / 600 * 300 = 225.
    const Rect& viewport = geometry.viewport;
    return {(share.x * geometry.pixels.width - viewport.x) / viewport.width * geometry.screen.width,
            (viewport.top() - share.y * geometry.pixels.height) / viewport.height * geometry.screen.height};
}

Vec2 mouseOnScreen(int x, int y, const WindowGeometry& geometry) {
    // The middle of the pixel, so that the outermost ones lie inside the screen.
    return onScreen({(static_cast<float>(x) + 0.5f) / geometry.points.width,
                     (static_cast<float>(y) + 0.5f) / geometry.points.height},
                    geometry);
}

/// A press on a letterbox bar is no touch.
void press(int id, Vec2 position, const WindowGeometry& geometry, Input& input) {
    if (Rect::of(geometry.screen).contains(position)) {
        input.touchDown(id, position);
    }
}

void feedKey(SDL_Keycode key, Input& input) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        input.releaseKey(Key::Back);
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        input.releaseKey(Key::Enter);
    } else if (key == SDLK_AC_HOME) {
        input.releaseKey(Key::Home);
    }
}

} // namespace

void SdlInput::feed(const SDL_Event& event, const WindowGeometry& geometry, Input& input) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            press(kMouseTouch, mouseOnScreen(event.button.x, event.button.y, geometry), geometry, input);
        }
        break;
    case SDL_MOUSEMOTION:
        input.touchMove(kMouseTouch, mouseOnScreen(event.motion.x, event.motion.y, geometry));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            input.touchUp(kMouseTouch);
        }
        break;
    case SDL_MOUSEWHEEL:
        input.turnWheel({mouseOnScreen(event.wheel.mouseX, event.wheel.mouseY, geometry),
                         {event.wheel.preciseX, event.wheel.preciseY}});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        feedFinger(event, geometry, input);
        break;
    // Keys count on release, so the repeats of a held key do nothing.
    case SDL_KEYUP:
        feedKey(event.key.keysym.sym, input);
        break;
    default:
        break;
    }
}

void SdlInput::feedFinger(const SDL_Event& event, const WindowGeometry& geometry, Input& input) {
    const std::pair finger{event.tfinger.touchId, event.tfinger.fingerId};
    const Vec2 position = onScreen({event.tfinger.x, event.tfinger.y}, geometry);
    if (event.type == SDL_FINGERDOWN) {
        // The lowest free number is taken: with 1 and 2 down and 1 lifted, the next finger is 1
        // again.
        int id = kMouseTouch + 1;
        while (std::ranges::any_of(m_fingers, [id](const auto& taken) { return taken.second == id; })) {
            ++id;
        }
        // A finger that lands on a bar holds its number until it lifts, though Input ignores its
        // moves.
        press(m_fingers.try_emplace(finger, id).first->second, position, geometry, input);
    } else if (const auto known = m_fingers.find(finger); known != m_fingers.end()) {
        if (event.type == SDL_FINGERMOTION) {
            input.touchMove(known->second, position);
        } else {
            input.touchUp(known->second);
            m_fingers.erase(known);
        }
    }
}

} // namespace engine
