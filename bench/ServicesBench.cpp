/*
 * Measures how long the unlock plugin takes to react when the player reaches a star count or a
 * level that opens half of 500 songs. The level table is generated, and the tables are registered
 * before the managers are set up from them. Every pass first locks all records again and saves
 * them with the timer paused.
 */
#include "core/CLogic.h"
#include "core/GameClient.h"
#include "data/CDataManager.h"
#include "data/player/CPlayerManger.h"
#include "engine/io/Text.h"
#include "rig/Sandbox.h"
#include "services/plugins/CUnlockPlugin.h"

#include <benchmark/benchmark.h>

namespace melorune {
namespace {

constexpr int kLevelCount = 500;
constexpr int kTopLevel = 24;
constexpr int kAllStars = 3000;
// With the six named columns this makes 40.
constexpr int kOtherColumns = 34;
constexpr int kBudgetMs = 20;

/// A table as wide as the real one, whose songs are locked by player level and by stars in turn.
std::string levelTable() {
    std::string header = "Id,Mid,Type,Lock,NeedLv,NeedStar";
    std::string otherCells;
    for (int column = 0; column < kOtherColumns; ++column) {
        header += ",Other" + std::to_string(column);
        otherCells += ",10";
    }
    std::string table = header + '\n';
    for (int id = 1; id <= kLevelCount; ++id) {
        const LockKind lock = id % 2 == 0 ? LockKind::Level : LockKind::Stars;
        // Levels run from 1 to 24, as id 23 needs 24 and id 24 needs 1. Stars are six times the
        // id, from 6 up to 3000. The values announced, 24 and 3000, therefore satisfy every song
        // of their kind.
        table += engine::format("%d,%d,1,%d,%d,%d%s\n", id, id, static_cast<int>(lock), id % kTopLevel + 1,
                                id * kAllStars / kLevelCount, otherCells.c_str());
    }
    return table;
}

/// Opens half of the songs and saves all the records.
void unlockSongs(benchmark::State& state, void (CUnlockPlugin::*announce)(int), int reached,
                 eUnlockFlag locked) {
    Sandbox sandbox;
    sandbox.writeAsset("res/DB/level.csv", levelTable());
    sandbox.writeAsset("res/DB/music_json.csv", "Id,Mid\n");
    CDataManager::instance().registerTables();
    GameClient::instance().initManager();

    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        for (int id = 1; id <= kLevelCount; ++id) {
            // All records are locked, also those of the other kind, which the announced event
            // should leave alone.
            logic().GetLevelRecord(id)->unlockState = locked;
        }
        // Saving here makes the stored state match the locked records, so each timed pass starts
        // from the same point.
        logic().player().SaveRecord();
        state.ResumeTiming();

        (plugin<CUnlockPlugin>().*announce)(reached);
    }
    state.counters["budget_ms"] = kBudgetMs;
}

BENCHMARK_CAPTURE(unlockSongs, byStars, &CUnlockPlugin::onStarChanged, kAllStars, eUnlockFlag::LockedByStars)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Real time includes waiting for the disk, which processor time would leave out.
BENCHMARK_CAPTURE(unlockSongs, byLevel, &CUnlockPlugin::onLevelChanged, kTopLevel, eUnlockFlag::LockedByLevel)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace melorune
