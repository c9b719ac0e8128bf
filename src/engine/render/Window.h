#pragma once

#include "engine/scene/Geometry.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Director;
class Renderer;

struct WindowOptions {
    std::string title{};
    /// In pixels; empty for the largest portrait window that suits the desktop.
    Size size{};
    /// Needs no display, takes no input and never waits for a refresh.
    bool offscreen = false;
    /// A picture file among the assets; may be empty.
    std::string icon{};
};

/// The resizable window, in which the screen is letterboxed. It must outlive the director that draws in it.
class Window {
    struct Parts;

public:
    /// Null when it cannot be opened, with the reason in `error`.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    explicit Window(std::unique_ptr<Parts> parts);
    ~Window();

    /// Turns the pending mouse, finger, wheel and key events into the director's input, losing and gaining
    /// the focus into its background and foreground, and closing into its `requestQuit`.
    void pumpEvents(Director& director);
    /// Sleeps until an event is pending or the time is up.
    void waitForEvent(int milliseconds);

    /// Whether showing a frame waits for the display's refresh.
    bool hasVsync() const;
    bool minimized() const;

    Size pixelSize() const;
    /// The part of the window that the screen takes, in pixels.
    Rect viewport() const;

    Renderer& renderer();

private:
    std::unique_ptr<Parts> m_parts;
};

} // namespace engine
