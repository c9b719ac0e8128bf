/*
 * Reads song files in two independent ways. `GetMusicCell` parses the file anew on each call and
 * copies one entry out of it, while `Open` keeps the parsed document in `m_songs`, where
 * `seekArchive` finds it again. Changes made through an opened `SongCode` therefore do not show in
 * `GetMusicCell`.
 */
#include "data/levels/Json_Song.h"

#include "engine/io/Files.h"

namespace melorune {

namespace {

constexpr const char* kBaseBpm = "baseBpm";

json::Document readSong(const std::string& name) {
    return json::parse(engine::files().read("song/" + name + ".json").value_or(""));
}

// A score that is not a string is skipped but keeps its place. The list "a", "b", "c" gives touch
// "a", accompany "b" and the accompaniments "b" and "c".
void readScores(const json::Value& entry, JsonSongCell& cell) {
    const std::span<const json::Value> scores = json::elementsOf(entry, "scores");
    for (std::size_t position = 0; position < scores.size(); ++position) {
        if (!scores[position].IsString()) {
            continue;
        }
        std::string notes = json::asText(scores[position]);
        if (position == 0) {
            cell.touch = std::move(notes);
            continue;
        }
        if (position == 1) {
            cell.accompany = notes;
        }
        cell.accompaniments.push_back(std::move(notes));
    }
}

} // namespace

int SongCode::getbaseBpm() const {
    return json::intOf(m_root, kBaseBpm);
}

void SongCode::setbaseBpm(int bpm) {
    if (json::Value* const member = json::findMember(m_root, kBaseBpm)) {
        member->SetInt(bpm);
    }
}

const json::Value& SongCode::getmusics() const {
    return json::member(m_root, getKeymusics());
}

void SongCode::setmusics(json::Value& musics) {
    if (json::Value* const member = json::findMember(m_root, getKeymusics())) {
        *member = musics.Move();
    }
}

JsonSongCell Json_Song::GetMusicCell(const std::string& name, int id) const {
    // Kept in a local because the entries below refer into its document.
    const SongCode song(readSong(name));
    JsonSongCell cell;
    // The search goes on after a match: if an id repeats, later strings replace touch and
    // accompany, and the accompaniments add up.
    for (const json::Value& entry : json::elements(song.getmusics())) {
        const json::Value& entryId = json::member(entry, "id");
        if (!entryId.IsInt() || entryId.GetInt() != id) {
            continue;
        }
        cell.id = id;
        readScores(entry, cell);
        cell.baseBeats = json::floatOf(entry, "baseBeats", cell.baseBeats);
        // The format takes a volume factor only when it is written as a real: 2 is ignored, 2.0 is not.
        if (const json::Value& factor = json::member(entry, "volFactor"); factor.IsDouble()) {
            cell.volFactor = json::asFloat(factor, cell.volFactor);
        }
    }
    return cell;
}

SongCode* Json_Song::Open(const std::string& name) {
    if (SongCode* const opened = seekArchive(name)) {
        return opened;
    }
    json::Document root = readSong(name);
    // A file that fails is not remembered, so the next call reads it again. Map nodes do not move,
    // so the returned pointer outlasts later openings.
    return root.IsObject() ? &m_songs.try_emplace(name, std::move(root)).first->second : nullptr;
}

SongCode* Json_Song::seekArchive(const std::string& name) {
    const auto found = m_songs.find(name);
    return found == m_songs.end() ? nullptr : &found->second;
}

} // namespace melorune
