#pragma once

#include "core/CSingleton.h"
#include "engine/scene/Subscription.h"
#include "sound/CMusicDeduce.h"
#include "sound/WholeSongPlayer.h"

#include <atomic>
#include <map>
#include <thread>

namespace melorune {

class SimpleAudioMixEngine;

/// Keeps the music of the levels that were played, and preloads the note samples soon after it is made.
class CMusicManager : public CSingleton<CMusicManager> {
public:
    CMusicManager();

    /// The music of the level, which lives until `unLoadMusic`.
    CMusicDeduce& LoadMusic(int levelId);
    void unLoadMusic() { m_levels.clear(); }

    /// How many of the `kNoteCount` samples have been dealt with, whether or not they could be loaded.
    int preloadedCount() const { return m_preloaded; }
    /// Gives up preloading and waits for its thread.
    void stopPreloading();

    WholeSongPlayer& wholeSongPlayer() { return m_wholeSongPlayer; }

private:
    void initMusic();
    void InitMusicThread(SimpleAudioMixEngine& mixer, const std::stop_token& stop);

    std::map<int, CMusicDeduce> m_levels;
    WholeSongPlayer m_wholeSongPlayer;
    std::atomic<int> m_preloaded = 0;
    engine::Subscription m_preloadTimer;
    std::jthread m_preloader;
};

} // namespace melorune
