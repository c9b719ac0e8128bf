#pragma once

#include "core/Json.h"
#include "data/levels/JsonSongCell.h"

#include <map>
#include <string>
#include <utility>

namespace melorune {

/// One parsed song file. The setters change only a member that the file has.
class SongCode {
public:
    explicit SongCode(json::Document root) : m_root(std::move(root)) {}

    int getbaseBpm() const;
    void setbaseBpm(int bpm);
    const json::Value& getmusics() const;
    /// Moves `musics` in, leaving it null. Its storage must outlive this object.
    void setmusics(json::Value& musics);
    static const char* getKeymusics() { return "musics"; }

private:
    json::Document m_root;
};

/// Reads the song files, "song/" + name + ".json".
class Json_Song {
public:
    /// The entry with that id, read afresh; its id is `JsonSongCell::kNoEntry` when file or entry is missing.
    JsonSongCell GetMusicCell(const std::string& name, int id) const;

    /// The parsed file, which is kept from then on; null when it holds no JSON object.
    SongCode* Open(const std::string& name);
    /// The parsed file if it has been opened, else null.
    SongCode* seekArchive(const std::string& name);

private:
    std::map<std::string, SongCode> m_songs;
};

} // namespace melorune
