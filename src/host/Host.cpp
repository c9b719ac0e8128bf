/*
 * Brings the engine up in an order where each part can rely on the earlier ones, drives the game's
 * steps, and passes the director's life cycle events on to the game. The members are declared in
 * the order they are started, so their destruction takes them down in reverse. The loop has two
 * gaits: paced steps in the foreground, and slow waits in the background.
 */
#include "host/Host.h"

#include "engine/io/Clock.h"
#include "engine/scene/FramePacer.h"
#include "platform/NativeCallbacks.h"
#include "ui/text/LanguageManage.h"

#include <thread>

namespace melorune {
namespace {

constexpr std::int64_t kReportDelayMilliseconds = 10'000;
constexpr int kBackgroundWaitMilliseconds = 250;

} // namespace

std::unique_ptr<Host> Host::open(const Config& config, std::string& error) {
    auto host = std::make_unique<Host>(config.settings);
    // A host that fails halfway is destroyed here, which releases whatever had already started.
    return host->start(config, error) ? std::move(host) : nullptr;
}

bool Host::start(const Config& config, std::string& error) {
    std::vector<std::filesystem::path> assetRoots{config.assets};
    if (std::error_code unused; !std::filesystem::is_directory(config.assets, unused)) {
        error = "the game's assets are missing from " + config.assets.string();
        return false;
    }
    if (!config.extraAssets.empty()) {
        assetRoots.insert(assetRoots.begin(), config.extraAssets);
    }

    // Held before the store opens and, by the order of the members, let go only after it has
    // closed.
    m_lock = ProfileLock::acquire(config.profile, error);
    if (!m_lock) {
        return false;
    }
    m_io.emplace(engine::IoServices::Config{assetRoots, config.profile, config.seed});
    if (!engine::store().isPersistent()) {
        error = "progress cannot be saved in the profile folder " + config.profile.string();
        return false;
    }
    if (config.window) {
        m_window = engine::Window::open(*config.window, error);
        if (!m_window) {
            return false;
        }
    }

    // Must precede the audio player, which is given its period from here.
    deployment() = m_settings.deployment;
    m_audio.emplace(config.audio, deployment().audioPeriodFrames);
    m_director.emplace(m_window.get());
    m_notices.emplace(m_director->overlay());
    m_director->setMessageBox(
        [this](const std::string& title, const std::string& text) { m_notices->showMessage(title, text); });
    m_java.emplace(m_settings, *m_notices);
    return true;
}

Host::~Host() {
    // The game is ended while the parts it runs on are still alive, and only if its launch was
    // attempted.
    if (m_launched) {
        m_director->terminate();
    }
    deployment() = {};
}

bool Host::launch() {
    // Set before the attempt, so that a launch that fails is terminated as well.
    m_launched = true;
    return m_director->launch(*this);
}

void Host::step() {
    // The game's own timers stand still in the background, so the app reminds it of its report.
    if (m_reportTime && engine::clock::unixMilliseconds() >= *m_reportTime) {
        // Cleared before the call, so each spell in the background is reported once at most.
        m_reportTime.reset();
        NativeCallbacks::reportTask();
    }
    m_director->step();
}

void Host::run(const std::atomic<bool>& interrupted) {
    engine::FramePacer pacer;
    while (!interrupted && !m_director->quitRequested()) {
        m_window->pumpEvents(*m_director);
        if (m_director->inBackground()) {
            waitInBackground();
            // Drops the time spent in the background, so that it is not made up for with a burst
            // of steps.
            pacer.reset();
            continue;
        }
        const int steps = pacer.stepsDue(std::chrono::steady_clock::now());
        // A step may ask to quit, and the steps still due are then left out.
        for (int taken = 0; taken < steps && !m_director->quitRequested(); ++taken) {
            step();
        }
        // With vsync it draws even when no step is due, leaving the display to set the pace;
        // without it the thread sleeps until the next step.
        if (steps > 0 || m_window->hasVsync()) {
            m_director->draw();
        } else {
            std::this_thread::sleep_until(pacer.nextStepTime());
        }
    }
}

// With no events to end the wait early, a 250 millisecond limit gives about four steps a second,
// which keeps the report's time checked.
void Host::waitInBackground() {
    step();
    if (!m_window->minimized()) {
        m_director->draw();
    }
    if (!m_director->quitRequested()) {
        m_window->waitForEvent(kBackgroundWaitMilliseconds);
    }
}

bool Host::onLaunched() {
    if (!m_game.onLaunched()) {
        return false;
    }
    if (const std::filesystem::path& damaged = engine::store().setAsideAs(); !damaged.empty()) {
        const LanguageManage& texts = LanguageManage::instance();
        m_notices->showMessage(texts.getlanguageData("host_damaged_title"),
                               texts.format("host_damaged_text", damaged.filename().string()));
    }
    return true;
}

void Host::onEnteredBackground() {
    // The game goes first, so that what it stores on leaving is included in the flush.
    m_game.onEnteredBackground();
    m_audio->pause();
    engine::store().flush();
    m_reportTime = engine::clock::unixMilliseconds() + kReportDelayMilliseconds;
}

void Host::onWillEnterForeground() {
    m_reportTime.reset();
    m_audio->resume();
    m_game.onWillEnterForeground();
}

void Host::onWillTerminate() {
    m_game.onWillTerminate();
}

} // namespace melorune
