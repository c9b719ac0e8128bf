/*
 * Holds parsed songs by id and plays one a cell at a time as the player touches. Starting a song
 * copies it into a queue, and each touch sets two short timers that sound and remove the front
 * cells of melody and accompaniment. The song ends when the melody queue is empty.
 */
#include "sound/WholeSongPlayer.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Scheduler.h"
#include "sound/notation/Notes.h"

namespace melorune {
namespace {

constexpr float kTouchDelaySeconds = 0.01f;
constexpr float kAccompanyDelaySeconds = 0.011f;

void playFront(std::deque<CMusicCell>& cells) {
    if (cells.empty()) {
        return;
    }
    for (const std::string& name : cells.front().names) {
        engine::audio().playEffect(noteSamplePath(name));
    }
    cells.pop_front();
}

} // namespace

void WholeSongPlayer::addMusic(int id, std::string_view melody, std::string_view accompaniment) {
    const std::vector<CMusicCell> touch = m_parser.Parse(melody);
    const std::vector<CMusicCell> accompany = m_parser.Parse(accompaniment);
    m_songs[id] = {{touch.begin(), touch.end()}, {accompany.begin(), accompany.end()}};
}

const WholeSongPlayer::Song* WholeSongPlayer::getMusicInfo(int id) {
    const auto song = m_songs.find(id);
    if (song == m_songs.end()) {
        return nullptr;
    }
    // A copy, because playing removes cells and the stored song must stay whole for the next
    // start.
    m_queued = song->second;
    return &song->second;
}

void WholeSongPlayer::TouchMusic() {
    if (m_playing) {
        m_touchTimer = engine::scheduler().after(kTouchDelaySeconds, [this] { playingTouch(); });
        m_accompanyTimer = engine::scheduler().after(kAccompanyDelaySeconds, [this] { playingAccompany(); });
    }
}

void WholeSongPlayer::playingTouch() {
    playFront(m_queued.touch);
    // Keeping the old value in the condition means that a stop between touch and timer is not
    // undone. The last touch's accompaniment still sounds, as its timer does not look at this
    // flag.
    m_playing = m_playing && !m_queued.touch.empty();
}

void WholeSongPlayer::playingAccompany() {
    playFront(m_queued.accompany);
}

} // namespace melorune
