/*
 * Keeps the parsed music of each requested level, and warms up the note samples on a background
 * thread. A timer set in the constructor starts that thread, which offers a sample to the mixer
 * first and to the effect player when the mixer refuses it. Stopping cancels the timer before it
 * ends the thread.
 */
#include "sound/CMusicManager.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Scheduler.h"
#include "sound/SimpleAudioMixEngine.h"

namespace melorune {
namespace {

constexpr float kPreloadDelaySeconds = 0.5f;

} // namespace

CMusicManager::CMusicManager()
    : m_preloadTimer(engine::scheduler().after(kPreloadDelaySeconds, [this] { initMusic(); })) {}

CMusicDeduce& CMusicManager::LoadMusic(int levelId) {
    const auto [entry, isNew] = m_levels.try_emplace(levelId);
    if (isNew) {
        entry->second.ParseMusic(levelId);
    }
    return entry->second;
}

void CMusicManager::stopPreloading() {
    m_preloadTimer.cancel();
    // Assigning an empty thread asks the old one to stop and joins it, so the wait lasts until the
    // sample in hand is done.
    m_preloader = {};
}

void CMusicManager::initMusic() {
    SimpleAudioMixEngine& mixer = SimpleAudioMixEngine::getInstance();
    m_preloader = std::jthread([this, &mixer](const std::stop_token& stop) { InitMusicThread(mixer, stop); });
}

void CMusicManager::InitMusicThread(SimpleAudioMixEngine& mixer, const std::stop_token& stop) {
    for (const std::string_view name : kNoteNames) {
        if (stop.stop_requested()) {
            return;
        }
        const std::string path = noteSamplePath(name);
        if (!mixer.preloadEffect(path)) {
            engine::audio().preloadEffect(path);
        }
        ++m_preloaded;
    }
    mixer.preloadFinished();
}

} // namespace melorune
