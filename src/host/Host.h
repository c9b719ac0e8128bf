#pragma once

#include "core/Application.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/io/IoServices.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "host/DesktopJava.h"
#include "host/ProfileLock.h"

#include <atomic>

namespace melorune {

/// Plays the role of the phone app: it starts the subsystems in order, runs the game on them, and stops them
/// in the reverse order. One lives at a time.
class Host : private engine::Application {
public:
    struct Config {
        std::filesystem::path profile{};
        /// The game's own assets, and a folder, which may be empty, that is searched before them.
        std::filesystem::path assets{};
        std::filesystem::path extraAssets{};
        Settings settings{};
        /// Without a window the game runs, but cannot be drawn or captured.
        std::optional<engine::WindowOptions> window{};
        engine::AudioOutput audio = engine::AudioOutput::Speakers;
        std::optional<std::uint32_t> seed{};
    };

    /// Starts all but the game. Null when that fails, with the reason in `error`.
    static std::unique_ptr<Host> open(const Config& config, std::string& error);

    explicit Host(Settings settings) : m_settings(std::move(settings)) {}
    ~Host() override;

    bool launch();

    /// One step of the game, and what the app around it does meanwhile.
    void step();

    /// Runs in the window, in real time, until the game or the player ends it, or `interrupted` is set.
    void run(const std::atomic<bool>& interrupted);

    bool restartRequested() const { return m_java->restartRequested(); }

private:
    bool start(const Config& config, std::string& error);
    void waitInBackground();

    bool onLaunched() override;
    void onEnteredBackground() override;
    void onWillEnterForeground() override;
    void onWillTerminate() override;

    const Settings m_settings;
    std::unique_ptr<ProfileLock> m_lock;
    std::optional<engine::IoServices> m_io;
    std::unique_ptr<engine::Window> m_window;
    std::optional<engine::AudioPlayer> m_audio;
    std::optional<engine::Director> m_director;
    std::optional<Notices> m_notices;
    std::optional<DesktopJava> m_java;
    GameApplication m_game;
    bool m_launched = false;
    /// When this spell in the background is to be reported, in Unix milliseconds.
    std::optional<std::int64_t> m_reportTime;
};

} // namespace melorune
