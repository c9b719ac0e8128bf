/*
 * Gives data tests a tiny set of tables and one song file, written as assets before the tables are
 * registered. Tests overwrite these files or call relaunch to see what survives a new start.
 */
#pragma once

#include "data/CDataManager.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"

namespace melorune {

/// A small catalogue in place of the shipped one: songs 1 to 3 with song ids 11 to 13, and the hall 50.
class DataTest : public EngineTest {
protected:
    // The rows are out of id order, so that file order and id order can be told apart. Each lock
    // type picks another of the four Need columns.
    static constexpr const char* kLevels =
        "Id,Mid,Type,Lock,NeedLv,NeedStar,NeedGold,NeedDiamond,Musiclevel\n"
        "1,11,1,1,4,5,6,7,-2\n"
        "3,13,2,2,4,5,6,7,1\n"
        "2,12,1,3,4,5,6,7,1\n"
        "50,60,3,13,4,5,6,7,1\n";
    // Section 101 names a song file that does not exist. MusicCellid picks the entry of the song
    // file with that id.
    static constexpr const char* kSections = "Id,Mid,Name,MusicJson,MusicCellid,BPM\n"
                                             "101,11,Unreadable,absent,1,90\n"
                                             "103,11,Air,air,2,120\n"
                                             "102,11,Later,air,1,100\n"
                                             "104,12,Of another song,air,1,100\n"
                                             "201,12,Jig,air,1,100\n";
    // The whole volFactor 2 and the number among the scores test how odd values are read.
    static constexpr const char* kSong = R"({"musics": [
        {"id": 1, "baseBeats": 1, "volFactor": 2, "scores": ["c1[K]"]},
        {"id": 2, "baseBeats": 0.5, "volFactor": 0.8, "scores": [0, "d[K]", "e[K]"]}]})";

    DataTest() : EngineTest({.hasBuiltAssets = false}) {
        writeAsset("res/DB/level.csv", kLevels);
        writeAsset("res/DB/music_json.csv", kSections);
        writeAsset("res/song/air.json", kSong);
        relaunch();
    }

    void relaunch() {
        restart();
        engine::files().addSearchPath("res");
        CDataManager::instance().registerTables();
    }
};

} // namespace melorune
