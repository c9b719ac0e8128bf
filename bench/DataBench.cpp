/*
 * Measures how long a record save takes when the level catalogue has to be built anew, for 500 and
 * for 1000 levels. The catalogue is written into the sandbox first, with a song file for each
 * level and three sections per song.
 */
#include "data/CDataManager.h"
#include "data/levels/CLevelManager.h"
#include "data/player/CPlayerManger.h"
#include "engine/io/Files.h"
#include "engine/io/Text.h"
#include "rig/Sandbox.h"

#include <benchmark/benchmark.h>

namespace melorune {
namespace {

void writeCatalogue(Sandbox& sandbox, int levelCount) {
    const std::string song = engine::files().read("res/song/fur_elise.json").value_or("");
    std::string levels = "Id,Mid,Type,Lock,NeedLv\n";
    std::string sections = "Id,Mid,Name,MusicJson,MusicCellid,BPM\n";
    for (int id = 1; id <= levelCount; ++id) {
        levels += engine::format("%d,%d,1,1,1\n", id, id);
        for (int cell = 1; cell <= 3; ++cell) {
            // The cell number takes two digits, so song 12 has the sections 1201, 1202 and 1203,
            // and ids do not collide.
            sections += engine::format("%d%02d,%d,Song,song%d,%d,120\n", id, cell, id, id, cell);
        }
        sandbox.writeAsset(engine::format("res/song/song%d.json", id), song);
    }
    sandbox.writeAsset("res/DB/level.csv", levels);
    sandbox.writeAsset("res/DB/music_json.csv", sections);
}

void buildCatalogueAndSaveRecords(benchmark::State& state) {
    Sandbox sandbox;
    writeCatalogue(sandbox, static_cast<int>(state.range(0)));
    engine::files().addSearchPath("res");
    CDataManager::instance().registerTables();
    // An untimed first save, so that each timed round replaces records that exist already.
    CPlayerManger().SaveRecord();
    for ([[maybe_unused]] const auto round : state) {
        // Dropping the level manager and the table data makes the next save start from the files
        // again.
        CLevelManager::deleteInstance();
        CDataManager::instance().clearData();
        CPlayerManger().SaveRecord();
    }
    // For 1000 levels this allows 625 ms. Work that grew with the square of the count would take
    // four times as long and miss it.
    state.SetLabel("budget: 250 ms for 500 levels, 2.5 times that figure for 1000");
}

BENCHMARK(buildCatalogueAndSaveRecords)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace melorune
