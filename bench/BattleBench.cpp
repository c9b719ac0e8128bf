#include "battle/model/BattleField.h"
#include "battle/views/BattleLayer.h"
#include "driver/Driver.h"
#include "driver/FixtureSong.h"
#include "driver/PerfectPlayer.h"
#include "engine/input/Input.h"
#include "engine/scene/PerformanceHooks.h"
#include "sound/CMusicManager.h"
#include "sound/notation/Notes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace melorune {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kTwelveRowsASecond = 720;
constexpr int kFrames = 3000;

/// Times the walk that turns the scene into drawing commands, without the graphics driver's share.
struct SceneWalk : engine::FrameHooks {
    timeval* OnVisitSceneBegin(timeval*) override {
        began = Clock::now();
        return nullptr;
    }
    void OnVisitSceneEnd() override { took = Clock::now() - began; }

    Clock::time_point began;
    Milliseconds took{};
};

/// The reads that this thread has asked of the system, which include the one that it takes to find out.
long readCalls() {
    std::ifstream counters("/proc/thread-self/io");
    std::string name;
    long value = 0;
    while (counters >> name >> value && name != "syscr:") {
    }
    return value;
}

bool queueDueTap() {
    const RowNode* const row = field().table().firstUntouched();
    if (!row || PerfectPlayer::pointOn(*row, row->getLattice()).y > 1.5f * cellSize().height) {
        return false;
    }
    engine::input().touchDown(0, PerfectPlayer::pointOn(*row, row->getLattice()));
    engine::input().touchUp(0);
    return true;
}

void frameOfAFastRun(benchmark::State& state) {
    Driver game;
    std::string melody = "c2[K]";
    for (int bar = 0; bar < kFrames / 20; ++bar) {
        melody += ",(c1.e1.g1)[K],d2[J],2<e2[L],f2[L]>,g2[K]";
    }
    FixtureSong{.sections = {{melody, "", kTwelveRowsASecond}}}.install(game);
    if (!game.start() || !game.level(FixtureSong::kLevel) || !game.until(eUI::BattleHud) ||
        !game.seconds(1)) {
        state.SkipWithError(game.error().c_str());
        return;
    }
    while (CMusicManager::instance().preloadedCount() < kNoteCount) {
        std::this_thread::yield();
    }
    game.play(1);
    SceneWalk walk;
    engine::director().setFrameHooks(&walk);

    std::vector<double> costs;
    long readsInTaps = 0;
    for ([[maybe_unused]] const auto frame : state) {
        const bool taps = queueDueTap();
        const long readsBefore = readCalls();
        const auto began = Clock::now();
        game.frames(1);
        const Milliseconds stepped = Clock::now() - began;
        readsInTaps += taps ? readCalls() - readsBefore - 1 : 0;
        engine::director().draw();
        costs.push_back((stepped + walk.took).count());
        state.SetIterationTime(costs.back() / std::milli::den);
    }
    engine::director().setFrameHooks(nullptr);
    if (field().isDead()) {
        state.SkipWithError("the run ended early");
        return;
    }
    std::ranges::sort(costs);
    state.counters["p99_ms"] = costs[costs.size() * 99 / 100];
    state.counters["reads_in_taps"] = static_cast<double>(readsInTaps);
    state.SetLabel("budget: 1 ms at p99, and no reads");
}

BENCHMARK(frameOfAFastRun)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace melorune
