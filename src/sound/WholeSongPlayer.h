#pragma once

#include "engine/scene/Subscription.h"
#include "sound/notation/CMusicParse.h"

#include <deque>
#include <map>
#include <string_view>

namespace melorune {

/// Plays a song without tiles: each touch sounds the next cell of its melody and of its accompaniment.
class WholeSongPlayer {
public:
    struct Song {
        std::deque<CMusicCell> touch;
        std::deque<CMusicCell> accompany;
    };

    void addMusic(int id, std::string_view melody, std::string_view accompaniment);
    /// Queues the cells of the song from its start; null when there is no such song.
    const Song* getMusicInfo(int id);

    void StartMusic(int id) { m_playing = getMusicInfo(id) != nullptr; }
    void TouchMusic();
    void StopMusic() { m_playing = false; }

private:
    void playingTouch();
    void playingAccompany();

    CMusicParse m_parser;
    std::map<int, Song> m_songs;
    Song m_queued;
    bool m_playing = false;
    engine::Subscription m_touchTimer;
    engine::Subscription m_accompanyTimer;
};

} // namespace melorune
