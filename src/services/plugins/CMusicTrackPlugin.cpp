/*
 * Steps through the stored track by the clock, once per frame while playing. `playRecord` loads
 * the cells on a fresh start and measures their times from `m_startMs`; a repeat moves that start
 * and reuses the loaded cells.
 */
#include "services/plugins/CMusicTrackPlugin.h"

#include "core/Json.h"
#include "core/Xtime.h"
#include "data/player/CUserData.h"
#include "engine/audio/AudioPlayer.h"
#include "sound/notation/Notes.h"

namespace melorune {
namespace {

constexpr int kRestBeforeRepeatMs = 800;

} // namespace

void CMusicTrackPlugin::init() {
    m_cells.clear();
    const json::Document track = json::parse(CUserData::instance().getPlayTrack());
    for (const json::Value& element : json::elementsOf(track, "play_track")) {
        const auto cell = json::elements(element);
        if (cell.size() >= 2 && cell[0].IsString() && cell[1].IsInt()) {
            m_cells.push_back({json::asText(cell[0]), json::asInt(cell[1])});
        }
    }
}

void CMusicTrackPlugin::Update(float) {
    if (m_playing) {
        playRecord();
    }
}

void CMusicTrackPlugin::playRecord() {
    const std::int64_t now = Xtime::GetGameMillisecond();
    if (!m_playing) {
        init();
        m_startMs = now;
        m_playing = true;
    }
    // Past the last note, the rest is counted from when that note was really played, not from its
    // time in the track.
    if (m_next >= m_cells.size()) {
        if (now - m_lastNoteMs >= kRestBeforeRepeatMs) {
            m_startMs = now;
            m_next = 0;
        }
    } else if (now - m_startMs >= m_cells[m_next].time) {
        // One note per call at most, so notes that share a time sound on successive frames.
        engine::audio().playEffect(noteSamplePath(m_cells[m_next].note));
        ++m_next;
        m_lastNoteMs = now;
    }
}

void CMusicTrackPlugin::stopRecord() {
    m_playing = false;
    m_next = 0;
}

} // namespace melorune
