/*
 * Turns a song held in memory into the three assets the game would otherwise load: a table of
 * levels, a table of song rows and a score in JSON. Both tables list the level and the hall, and
 * their rows point by number at the same sections, so either id plays the same music.
 */
#include "driver/FixtureSong.h"

#include "data/Kinds.h"
#include "driver/Driver.h"
#include "engine/io/Text.h"

namespace melorune {

// The first tile stands before the loop, so 3 gives "c2[K],c2[K],c2[K]", and a count of 0 or less
// still gives one tile.
std::string FixtureSong::plainTiles(int count) {
    std::string melody = "c2[K]";
    for (int tile = 1; tile < count; ++tile) {
        melody += ",c2[K]";
    }
    return melody;
}

void FixtureSong::install(Driver& driver) const {
    std::string levels = "Id,Name,Mid,bgm,Type,Lock,NeedLv,Musiclevel,StarOne,StarTwo,StarThree,StarFour,"
                         "StarFive,StarSix,Rewar3Goldline,Rewar3Gold,RewarPro,RewarMax\n";
    std::string rows = "Id,Mid,Name,Musician,MusicJson,MusicCellid,BPM,AniID,Acceleration\n";
    for (const int id : {kLevel, kBeginnerHallId}) {
        const LevelType type = id == kLevel ? LevelType::Ordinary : LevelType::Hall;
        levels += engine::format("%d,Ode to Joy,%d,%d,%d,1,1,1,1,2,3,6,9,12,%d,%d,1,%d\n", id, id, id,
                                 static_cast<int>(type), bonusRows, bonusCoins, chests);
        for (int number = 1; const Section& section : sections) {
            // The row's id is the song's id followed by a two-digit section number, so section 2
            // of level 1 becomes 102.
            rows += engine::format("%d%02d,%d,Ode to Joy,Beethoven,fixture,%d,%d,%d,%f\n", id, number, id,
                                   number, section.bpm, number, static_cast<double>(hallAcceleration));
            ++number;
        }
    }

    std::string musics;
    for (int number = 1; const Section& section : sections) {
        // Without an accompaniment the scores array holds the melody alone. Both texts go into the
        // JSON as they are, so they must not contain quotes or backslashes.
        const std::string second = section.accompaniment.empty() ? "" : ",\"" + section.accompaniment + '"';
        musics += engine::format(R"(%s{"id": %d, "baseBeats": 1, "scores": ["%s"%s]})", number > 1 ? "," : "",
                                 number, section.melody.c_str(), second.c_str());
        ++number;
    }
    driver.writeAsset("res/DB/level.csv", levels);
    driver.writeAsset("res/DB/music_json.csv", rows);
    driver.writeAsset("res/song/fixture.json", R"({"baseBpm": 180, "musics": [)" + musics + "]}");
}

} // namespace melorune
