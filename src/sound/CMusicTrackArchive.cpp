/*
 * Turns the notes of a run into a list of names with millisecond offsets, and at the end into one
 * JSON text that is stored, written to a file and shared. Offsets count from a movable time base,
 * which is how long pauses get shortened. Notes are taken only once a track has begun, and ending
 * a track does not stop the recording.
 */
#include "sound/CMusicTrackArchive.h"

#include "data/CDataManager.h"
#include "data/player/CUserData.h"
#include "engine/io/Clock.h"
#include "engine/io/Files.h"
#include "platform/NativeUtils.h"

namespace melorune {
namespace {

constexpr std::int64_t kLongestPauseMilliseconds = 3000;
constexpr int kSongTrack = 1;
constexpr int kHallTrack = 2;

constexpr std::string_view kTrackFile = "Track.json";
constexpr std::string_view kTrackOpening =
    R"({"samplerate":44100,"vol":0.2,"music_src":"ninesec_1_2s_wav","music_normal_len":1.2,"play_track":[)";

} // namespace

void CMusicTrackArchive::BeginWriteArchive() {
    m_begun = true;
    m_entries.clear();
}

void CMusicTrackArchive::AddTrack(std::string_view note) {
    if (!m_begun) {
        return;
    }
    const std::int64_t now = engine::clock::unixMilliseconds();
    if (m_entries.empty()) {
        m_timeBase = now;
    } else {
        const std::int64_t last = m_entries.back().offsetMilliseconds;
        const std::int64_t pause = now - m_timeBase - last;
        // A pause of three seconds or more, or a clock that went backwards, is recorded as exactly
        // three seconds. With base 50000, last offset 1000 and now 60000, the pause is 9000, so
        // the base moves to 56000 and the note gets offset 4000.
        if (pause < 0 || pause >= kLongestPauseMilliseconds) {
            m_timeBase = now - last - kLongestPauseMilliseconds;
        }
    }
    m_entries.push_back({std::string(note), now - m_timeBase});
}

void CMusicTrackArchive::EndWriteArchive(bool hallRun) {
    const std::string track = toJson();
    CDataManager::instance().GetDynamicDataMgr().setPlayTrack(track);
    engine::files().write(kTrackFile, track);
    NativeUtils::ShareMusicTrack(track, hallRun ? kHallTrack : kSongTrack);
}

std::string CMusicTrackArchive::toJson() const {
    // No note name has a character that JSON would escape.
    std::string text(kTrackOpening);
    for (const Entry& entry : m_entries) {
        text += &entry == &m_entries.front() ? "[\"" : ",[\"";
        text += entry.note + "\"," + std::to_string(entry.offsetMilliseconds) + "]";
    }
    return text + "]}";
}

} // namespace melorune
