/*
 * Opens an SDL window with its render device and passes SDL's events on to the director.
 * `Window::open` starts the video subsystem, then makes the window, the device and the renderer,
 * each needing the one before; a failure gives null and releases what was made. From then on
 * `pumpEvents` empties the event queue, turning focus changes, closing and input into calls on the
 * director. Input goes along with the same letterboxed viewport that `viewport` reports.
 */
#include "engine/render/Window.h"

#include "engine/input/SdlInput.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sdl.h"
#include "engine/scene/Director.h"

#include <SDL_image.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {
namespace {

constexpr float kShareOfDesktop = 0.9f;
constexpr Size kSmallestWindow = kScreenSize * 0.25f;

/// SDL's video subsystem, running for this object's lifetime.
class Video {
public:
    explicit Video(bool offscreen) {
        // The program decides what a signal means; fingers and the mouse must not pose as each other.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The hints are set before the subsystem starts, since SDL reads some of them only then.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that brings the window to the front also arrives as a press.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (offscreen) {
            // The override priority wins even over an SDL_VIDEODRIVER variable in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        }
        m_running = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // Takes the override back, so that it does not decide the driver if video is started
        // again.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    ~Video() {
        // SDL counts the starts of a subsystem, so only one that succeeded may be matched by a
        // quit.
        if (m_running) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    bool running() const { return m_running; }

    /// Whether SDL, finding no display, chose a driver that shows nothing without being asked to.
    static bool fellBackToNothing() {
        // Call this only while video is running: otherwise SDL returns null, from which no
        // string_view may be made. `open` checks `running()` first.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
    }

private:
    bool m_running = false;
};

Size sizeForDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return kScreenSize;
    }
    // The smaller ratio makes the window fit both ways: on a desktop 2 times as wide and 1.5 times
    // as high as the screen, the factor is 0.9 * 1.5 = 1.35.
    return kScreenSize * (kShareOfDesktop * std::min(static_cast<float>(desktop.w) / kScreenSize.width,
                                                     static_cast<float>(desktop.h) / kScreenSize.height));
}

SdlPtr<SDL_Window> createWindow(const WindowOptions& options) {
    // A requested size wins; offscreen there is no desktop to fit, so the screen's own size is
    // taken.
    const Size size = !options.size.empty() ? options.size
                      : options.offscreen   ? kScreenSize
                                            : sizeForDesktop();
    // Hidden at first, so that nothing shows until `open` has the renderer and the icon in place.
    SdlPtr<SDL_Window> window(SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height)),
        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window && !options.offscreen) {
        SDL_SetWindowMinimumSize(window.get(), static_cast<int>(kSmallestWindow.width),
                                 static_cast<int>(kSmallestWindow.height));
    }
    return window;
}

void setIcon(SDL_Window* window, const std::string& file) {
    // A missing or unreadable icon is no error; the window just goes without. SDL keeps its own
    // copy, so the surface may be freed here.
    if (const SdlPtr<SDL_Surface> icon{file.empty() ? nullptr : IMG_Load(files().fullPath(file).c_str())}) {
        SDL_SetWindowIcon(window, icon.get());
    }
}

/// The size that one of SDL's getters gives.
template <typename Getter, typename Object>
Size measured(Getter getter, Object* object) {
    int width = 0;
    int height = 0;
    getter(object, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void followWindowEvent(const SDL_WindowEvent& event, SDL_Window* window, Director& director) {
    // A window can be restored without getting the focus. The window's flags tell the two cases
    // apart, and without focus the return waits for the gain event.
    const bool focused = (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0;
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED) {
        director.enterBackground();
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
               (event.event == SDL_WINDOWEVENT_RESTORED && focused)) {
        director.enterForeground();
    }
}

} // namespace

// Members are destroyed from last to first, so the renderer goes before the device, the device
// before the window, and the window before video shuts down. Keep this order when adding members.
struct Window::Parts {
    explicit Parts(bool offscreen) : video(offscreen) {}

    Video video;
    SdlPtr<SDL_Window> window;
    std::shared_ptr<SDL_Renderer> device;
    std::optional<Renderer> renderer;
    SdlInput input;
};

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
#ifdef __SANITIZE_ADDRESS__
    // Graphics drivers keep memory that they never free, and are unloaded before a suppression could name
    // them.
    const __lsan::ScopedDisabler driversMayLeak;
#endif
    auto parts = std::make_unique<Parts>(options.offscreen);
    // A driver that shows nothing is fine when offscreen was asked for; otherwise the game would
    // run unseen, so it counts as a failure.
    if (!parts->video.running() || (!options.offscreen && Video::fellBackToNothing())) {
        error = "no display was found; a graphical session (X11 or Wayland) is needed";
        return nullptr;
    }
    parts->window = createWindow(options);
    // Vsync is a request that the device may not honour, which is why `hasVsync` asks the device
    // itself.
    SDL_Renderer* const device =
        parts->window
            ? SDL_CreateRenderer(parts->window.get(), -1, options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    if (!device) {
        error = SDL_GetError();
        return nullptr;
    }
    parts->device.reset(device, SDL_DestroyRenderer);
    parts->renderer.emplace(parts->device);
    setIcon(parts->window.get(), options.icon);
    SDL_ShowWindow(parts->window.get());
    // Typing is never asked for, so no input method or on-screen keyboard should come up.
    SDL_StopTextInput();
    return std::make_unique<Window>(std::move(parts));
}

Window::Window(std::unique_ptr<Parts> parts) : m_parts(std::move(parts)) {}

// Defaulted here, where `Parts` is complete, because the unique_ptr has to delete it.
Window::~Window() = default;

void Window::pumpEvents(Director& director) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            director.requestQuit();
        } else if (event.type == SDL_WINDOWEVENT) {
            followWindowEvent(event.window, m_parts->window.get(), director);
        } else {
            // A click on the window is a return to the game, whatever the desktop says about the focus.
            if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) {
                director.enterForeground();
            }
            // Checked after the wake-up above, so a click that ends the background is also fed as
            // input. Other input that arrives in the background is dropped, not kept for later.
            if (!director.inBackground()) {
                // Measured anew for each event, so a resize handled earlier in this loop already
                // counts. Window units and pixels can differ on a high-density display, hence both
                // sizes.
                const WindowGeometry geometry{measured(SDL_GetWindowSize, m_parts->window.get()), pixelSize(),
                                              viewport(), director.visibleSize()};
                m_parts->input.feed(event, geometry, director.input());
            }
        }
    }
}

void Window::waitForEvent(int milliseconds) {
    // With null for the event, SDL leaves it in the queue, where `pumpEvents` finds it.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

bool Window::hasVsync() const {
    // Zeroed first, so a failed query reads as no vsync.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_parts->device.get(), &info);
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

bool Window::minimized() const {
    return (SDL_GetWindowFlags(m_parts->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

Size Window::pixelSize() const {
    return measured(SDL_GetWindowSizeInPixels, m_parts->window.get());
}

Rect Window::viewport() const {
    const Size pixels = pixelSize();
    // The smaller ratio fits the whole screen in, and the rest becomes bars on two sides.
    const Size screen =
        kScreenSize * std::min(pixels.width / kScreenSize.width, pixels.height / kScreenSize.height);
    // The corner lies on a whole pixel while the size may stay fractional: in a window 1000 wide,
    // a screen 562.5 wide rounds to 563 and starts at floor(437 / 2) = 218.
    return {std::floor((pixels.width - std::round(screen.width)) / 2),
            std::floor((pixels.height - std::round(screen.height)) / 2), screen.width, screen.height};
}

Renderer& Window::renderer() {
    // Always filled, since `open` creates the renderer before it makes the `Window`.
    return *m_parts->renderer;
}

} // namespace engine
