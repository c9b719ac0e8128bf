/*
 * Builds the engine around a test and takes it down again. start() makes the I/O services, the
 * audio player, a window if one is asked for, and then the director; stop() ends them in reverse,
 * after the scene and the singletons. The folder, the clock, the logs and the Java side outlive
 * both, so restart() finds the same profile.
 */
#include "rig/Sandbox.h"

#include "analytics/KVexloWarper.h"
#include "core/CSingleton.h"
#include "core/Deployment.h"
#include "sound/Sound.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace melorune {
namespace {

constexpr std::uint32_t kSeed = 1;
constexpr const char* kOwnAssets = "assets";

} // namespace

std::filesystem::path builtAssets() {
    return MELORUNE_BUILD_FOLDER "/assets";
}

Sandbox::Sandbox() : Sandbox(Options{}) {}

Sandbox::Sandbox(const Options& options) : m_options(options) {
    start();
}

Sandbox::~Sandbox() {
    stop();
    // Comes after stop(), so singletons that are being deleted still see the test's settings. A
    // restart keeps those settings.
    deployment() = {};
}

void Sandbox::writeAsset(const std::string& name, std::string_view contents) {
    engine::writeFile(m_folder / kOwnAssets / name, contents);
}

void Sandbox::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        m_clock.tick();
        m_director->step();
    }
}

void Sandbox::stepSeconds(double seconds) {
    // Rounds to the nearest frame, since a product just under a whole number would lose a frame if
    // it were cut off.
    step(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

void Sandbox::finishRequests() {
    engine::http().waitUntilIdle();
    engine::http().deliver();
}

void Sandbox::restart() {
    stop();
    start();
}

void Sandbox::start() {
    // The test's own folder is listed ahead of the built assets, which is how a written asset
    // hides a built one.
    std::vector<std::filesystem::path> assetRoots{m_folder / kOwnAssets};
    if (m_options.hasBuiltAssets) {
        assetRoots.push_back(builtAssets());
    }
    m_io.emplace(engine::IoServices::Config{assetRoots, profile(), kSeed});
    // The speakers of a test keep time like real ones, and nobody hears them.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    m_audio.emplace(m_options.audio);
    if (m_options.window) {
        std::string error;
        m_window = engine::Window::open({.size = *m_options.window, .offscreen = true}, error);
        if (!m_window) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
    }
    m_director.emplace(m_window.get());
}

void Sandbox::stop() {
    // The scene goes first, since its nodes may use singletons as they leave.
    m_director->runScene(nullptr);
    shutdownSound();
    KVexloWarper::shutdown();
    CSingletonBase::DeleteAll();
    m_director.reset();
    m_window.reset();
    m_audio.reset();
    m_io.reset();
}

} // namespace melorune
