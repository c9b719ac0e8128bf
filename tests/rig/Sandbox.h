#pragma once

#include "engine/audio/AudioPlayer.h"
#include "engine/io/IoServices.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "rig/FakeJava.h"
#include "rig/HandClock.h"
#include "rig/LogCapture.h"
#include "rig/TempFolder.h"

namespace melorune {

/// The folder that the build fills with the game's assets.
std::filesystem::path builtAssets();

/// The engine without the game, for tests and benchmarks: a temporary profile, the built assets, a clock set
/// by hand, a fixed seed, a director, an audio player and a fake Java side. At its end the singletons are
/// deleted and `deployment()` has its defaults again.
class Sandbox {
public:
    struct Options {
        /// With an offscreen window of this many pixels, drawing and capturing work too.
        std::optional<engine::Size> window{};
        engine::AudioOutput audio = engine::AudioOutput::None;
        /// Without them, only what `writeAsset` writes is found.
        bool hasBuiltAssets = true;
    };

    Sandbox();
    explicit Sandbox(const Options& options);
    ~Sandbox();

    FakeJava& java() { return m_java; }
    LogCapture& logs() { return m_logs; }
    /// The writable folder.
    std::filesystem::path profile() const { return m_folder / "profile"; }

    /// Adds an asset, such as "res/DB/level.csv", that hides any built one of that name.
    void writeAsset(const std::string& name, std::string_view contents);

    /// Steps the director and the wall clock together.
    void step(int frames = 1);
    void stepSeconds(double seconds);
    /// Waits for the HTTP requests under way and delivers their answers.
    void finishRequests();

    /// Ends the singletons and the engine as an exit does, and starts the engine again on the same profile.
    void restart();

private:
    void start();
    void stop();

    Options m_options;
    TempFolder m_folder;
    HandClock m_clock;
    LogCapture m_logs;
    FakeJava m_java;
    std::optional<engine::IoServices> m_io;
    std::optional<engine::AudioPlayer> m_audio;
    std::unique_ptr<engine::Window> m_window;
    std::optional<engine::Director> m_director;
};

} // namespace melorune
