#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class ActionRunner;
class Application;
class Fonts;
class FrameHooks;
class Input;
class LayoutLibrary;
class TextureCache;
class Window;

/// The shape that every window is letterboxed to, and the design size until another is set.
inline constexpr Size kScreenSize{640, 1136};

/// Which side of the design size is shown in full; the other follows from the screen's shape.
enum class DesignPolicy { FixedWidth, FixedHeight };

/// Owns the scene and its services, and moves them through time. One lives at a time, within the lifetime
/// of the I/O services and of its window. Main thread only, but for `post`.
class Director {
public:
    /// Without a window everything works but drawing and capturing.
    explicit Director(Window* window = nullptr);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    /// The living director, or null.
    static Director* current();

    // The application

    /// Tells `application` that it has been launched, and from then on of the changes below.
    bool launch(Application& application);
    /// Cancels the touches in progress first. Each does nothing when the state is already so.
    void enterBackground();
    void enterForeground();
    bool inBackground() const { return m_inBackground; }
    /// Tells the application that it will terminate, then takes the scene down.
    void terminate();

    /// Asks the loop to end.
    void requestQuit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }

    // The scene

    /// Replaces the scene at once; null leaves none.
    void runScene(Ref<Node> scene);
    Node* scene() const { return m_scene; }
    /// A layer in front of every scene, for the host's notices.
    Node& overlay() const { return *m_overlay; }
    /// The parent of both.
    Node& root() const { return *m_root; }

    void setDesignSize(Size size, DesignPolicy policy);
    /// The screen in design units.
    Size visibleSize() const { return m_root->size(); }
    /// The screen in pixels, without the letterbox bars; `kScreenSize` without a window.
    Size frameSize() const;
    float pixelsPerUnit() const;

    // Time

    /// Advances by 1/60 s: posted work, input, HTTP answers, timers, actions; then frees removed nodes.
    void step();
    std::uint64_t stepCount() const { return m_stepCount; }

    /// While paused a step only runs posted work and delivers HTTP answers, and drops input.
    void setPaused(bool paused) { m_paused = paused; }
    bool paused() const { return m_paused; }

    /// Runs `work` on the main thread at the start of the next step. Safe from any thread.
    void post(std::function<void()> work);

    // Drawing

    /// Draws the scene and shows it in the window.
    void draw();
    /// Writes the screen as it is now, overlay included, to a PNG file.
    bool saveScreenshot(const std::string& path);
    /// At the next step, writes the scene without the overlay to a PNG file and calls back. A relative name
    /// lies in the writable folder. It fails without a window.
    void captureScreen(const std::string& fileName,
                       std::function<void(bool saved, const std::string& path)> done);

    /// Shows a message box with one button, in front of everything; the host draws it. Without one the
    /// message is only logged.
    void showMessageBox(const std::string& title, const std::string& text);
    using MessageBox = std::function<void(const std::string& title, const std::string& text)>;
    void setMessageBox(MessageBox show) { m_messageBox = std::move(show); }

    /// Null removes them. Touch hooks are set on `input()`.
    void setFrameHooks(FrameHooks* hooks) { m_hooks = hooks; }

    Window* window() const { return m_window; }
    Scheduler& scheduler() { return *m_scheduler; }
    NotificationCenter& notifications() { return *m_notifications; }
    Input& input() { return *m_input; }
    TextureCache& textures() { return *m_textures; }
    Fonts& fonts() { return *m_fonts; }
    LayoutLibrary& layouts() { return *m_layouts; }

private:
    friend class Node;

    void keepToEndOfStep(Ref<Node> removed);
    std::vector<std::function<void()>> takePostedWork();
    void takeSceneDown();
    void freeRemovedNodes();
    bool savePicture(Node* tree, const std::string& path);

    Window* m_window;
    const std::thread::id m_mainThread = std::this_thread::get_id();
    Application* m_application = nullptr;
    FrameHooks* m_hooks = nullptr;
    MessageBox m_messageBox;
    std::uint64_t m_stepCount = 0;
    bool m_inBackground = false;
    bool m_paused = false;
    bool m_quitRequested = false;

    std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;

    std::unique_ptr<Fonts> m_fonts;
    std::unique_ptr<TextureCache> m_textures;
    std::unique_ptr<LayoutLibrary> m_layouts;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<NotificationCenter> m_notifications;
    std::unique_ptr<ActionRunner> m_actions;
    Ref<Node> m_root;
    Ref<Node> m_overlay;
    Ref<Node> m_scene;
    std::unique_ptr<Input> m_input;
    std::vector<Ref<Node>> m_removed;
};

/// The living director.
Director& director();

} // namespace engine
