/*
 * Runs the game step by step and holds the tree that it moves and draws: a root with the current
 * scene and an overlay below it. A step runs posted work, then input, HTTP answers, timers and
 * actions, and last frees the nodes removed on the way. Drawing is a separate call that shows the
 * tree as it stands. Other code reaches the director and its services through the free functions
 * at the end, which need a living one.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionRunner.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Log.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Window.h"
#include "engine/scene/Application.h"
#include "engine/scene/PerformanceHooks.h"

#include <atomic>
#include <cassert>
#include <limits>

namespace engine {
namespace {

// Atomic because a thread that builds a tree reads it too, when it removes a node.
std::atomic<Director*> livingDirector = nullptr;

} // namespace

Director::Director(Window* window)
    : m_window(window),
      m_fonts(std::make_unique<Fonts>()),
      m_textures(std::make_unique<TextureCache>(*this)),
      m_layouts(std::make_unique<LayoutLibrary>()),
      m_scheduler(std::make_unique<Scheduler>()),
      m_notifications(std::make_unique<NotificationCenter>()),
      m_actions(std::make_unique<ActionRunner>()),
      m_root(make<Node>(kScreenSize)),
      m_overlay(make<Node>(kScreenSize)),
      m_input(std::make_unique<Input>(*m_root, *m_overlay)) {
    assert(!livingDirector);
    livingDirector = this;
    m_textures->setPixelsPerUnit(pixelsPerUnit());
    m_root->addChild(m_overlay, std::numeric_limits<int>::max());
    // The root has no parent to enter it, and children added to a node that has not entered stay
    // outside as well.
    m_root->enter();
}

Director::~Director() {
    takeSceneDown();
    // Callbacks that never ran may hold nodes, whose destructors expect the services to be there.
    takePostedWork();
    // The new service is in place before the old one dies, so a node freed along with an old
    // callback still finds a scheduler.
    m_scheduler = std::make_unique<Scheduler>();
    m_notifications = std::make_unique<NotificationCenter>();
    freeRemovedNodes();
    // Cleared last, since destructors run above may still ask for the director.
    livingDirector = nullptr;
}

Director* Director::current() {
    return livingDirector;
}

bool Director::launch(Application& application) {
    m_application = &application;
    return application.onLaunched();
}

void Director::enterBackground() {
    if (std::exchange(m_inBackground, true)) {
        return;
    }
    m_input->reset();
    if (m_application) {
        m_application->onEnteredBackground();
    }
}

void Director::enterForeground() {
    if (std::exchange(m_inBackground, false) && m_application) {
        m_application->onWillEnterForeground();
    }
}

void Director::terminate() {
    // Taking the pointer first means that a second call, even from within the handler, does not
    // tell the application again.
    if (Application* const application = std::exchange(m_application, nullptr)) {
        application->onWillTerminate();
    }
    takeSceneDown();
}

void Director::takeSceneDown() {
    runScene(nullptr);
    m_overlay->removeAllChildren();
    freeRemovedNodes();
}

// The old scene exits before the new one enters. Null needs no check, as both calls on the root
// pass over it.
void Director::runScene(Ref<Node> scene) {
    m_root->removeChild(m_scene);
    m_scene = std::move(scene);
    m_root->addChild(m_scene);
}

// The shape comes from `kScreenSize`, not from the window, and the side that is not fixed is
// ignored: 320 x 480 becomes 320 x 568 with a fixed width and about 270 x 480 with a fixed height.
void Director::setDesignSize(Size size, DesignPolicy policy) {
    const Size visible = policy == DesignPolicy::FixedWidth
                             ? Size{size.width, size.width * kScreenSize.height / kScreenSize.width}
                             : Size{size.height * kScreenSize.width / kScreenSize.height, size.height};
    m_root->setSize(visible);
    m_overlay->setSize(visible);
}

Size Director::frameSize() const {
    return m_window ? m_window->viewport().size() : kScreenSize;
}

float Director::pixelsPerUnit() const {
    return frameSize().width / visibleSize().width;
}

void Director::step() {
    const HookScope loop(m_hooks, &FrameHooks::OnLoopBegin, &FrameHooks::OnLoopEnd);
    ++m_stepCount;
    // The list is taken once, so work that posts more work leaves it for the next step instead of
    // prolonging this one.
    for (const auto& work : takePostedWork()) {
        work();
    }
    if (m_paused) {
        m_input->reset();
    } else {
        m_input->dispatch();
    }
    http().deliver();
    if (!m_paused) {
        const HookScope update(m_hooks, &FrameHooks::OnUpdateBegin, &FrameHooks::OnUpdateEnd);
        m_scheduler->step();
        m_actions->step();
    }
    freeRemovedNodes();
}

void Director::post(std::function<void()> work) {
    const std::scoped_lock lock(m_postedMutex);
    m_posted.push_back(std::move(work));
}

// The caller runs or destroys the callbacks after the lock is released, so they may call `post`
// themselves.
std::vector<std::function<void()>> Director::takePostedWork() {
    const std::scoped_lock lock(m_postedMutex);
    return std::exchange(m_posted, {});
}

void Director::keepToEndOfStep(Ref<Node> removed) {
    // A tree under construction on another thread has no handlers running that need protecting.
    if (std::this_thread::get_id() == m_mainThread) {
        m_removed.push_back(std::move(removed));
    }
}

void Director::freeRemovedNodes() {
    // Destructors may remove further nodes.
    while (!m_removed.empty()) {
        // The member is already empty when the old contents die, so a destructor can append to it.
        std::exchange(m_removed, {});
    }
}

void Director::draw() {
    if (!m_window) {
        return;
    }
    const HookScope drawing(m_hooks, &FrameHooks::OnDrawSceneBegin, &FrameHooks::OnDrawSceneEnd);
    m_textures->setPixelsPerUnit(pixelsPerUnit());
    m_fonts->beginFrame();
    m_window->renderer().showFrame(*m_root, visibleSize(), m_window->viewport(), m_hooks);
}

void Director::showMessageBox(const std::string& title, const std::string& text) {
    if (m_messageBox) {
        m_messageBox(title, text);
    } else {
        log::warning(title, ": ", text);
    }
}

bool Director::saveScreenshot(const std::string& path) {
    return savePicture(m_root, path);
}

void Director::captureScreen(const std::string& fileName,
                             std::function<void(bool, const std::string&)> done) {
    // Capturing `this` holds because the destructor discards work that has not run; `done` is then
    // not called.
    post([this, path = (std::filesystem::path(files().writablePath()) / fileName).string(),
          done = std::move(done)] {
        // Looked up when the work runs, so a scene set since the request is the one captured.
        // Without a scene `done` hears false.
        const bool saved = savePicture(m_scene, path);
        if (done) {
            done(saved, path);
        }
    });
}

bool Director::savePicture(Node* tree, const std::string& path) {
    if (!m_window || !tree) {
        return false;
    }
    m_fonts->beginFrame();
    const std::string png = m_window->renderer().encodePng(*tree, visibleSize(), frameSize());
    return !png.empty() && writeFile(std::filesystem::absolute(path), png);
}

Director& director() {
    assert(livingDirector);
    return *livingDirector;
}

Scheduler& scheduler() {
    return director().scheduler();
}

NotificationCenter& notifications() {
    return director().notifications();
}

Input& input() {
    return director().input();
}

TextureCache& textures() {
    return director().textures();
}

} // namespace engine
