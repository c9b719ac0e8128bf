/*
 * Plays a generated song through the game driver and measures two things: the cost of a frame in a
 * fast run, and the delay from a touch to the first audible sample. Both benchmarks feed touches
 * through queueDueTap, which only queues them; the next game frame acts on them. The first steps
 * frames as fast as it can and adds the step to the scene walk, while the second runs against the
 * wall clock with a real audio device path.
 */
#include "Timing.h"
#include "battle/model/BattleField.h"
#include "battle/views/BattleLayer.h"
#include "driver/Driver.h"
#include "driver/FixtureSong.h"
#include "driver/PerfectPlayer.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/input/Input.h"
#include "sound/CMusicManager.h"
#include "sound/notation/Notes.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <fstream>
#include <thread>

namespace melorune {
namespace {

// 720 a minute is 12 a second.
constexpr int kTwelveRowsASecond = 720;
constexpr int kFrames = 3000;
constexpr int kTouches = 40;

/// The reads that this thread has asked of the system, which include the one that it takes to find out.
long readCalls() {
    std::ifstream counters("/proc/thread-self/io");
    std::string name;
    long value = 0;
    // The file holds pairs of a name and a number, so the loop stops with the number that belongs
    // to "syscr:". If the file cannot be opened, the result is 0.
    while (counters >> name >> value && name != "syscr:") {
    }
    return value;
}

// Touches the first untouched row once its touch point has come down to 1.5 cell heights or less.
// Returns false when no row is left or the row is still too high, so callers can tell a frame with
// a tap from one without.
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
    // 3000 / 20 = 150 bars, meant to outlast the measured frames; a run that ends sooner is
    // reported as an error after the loop.
    for (int bar = 0; bar < kFrames / 20; ++bar) {
        melody += ",(c1.e1.g1)[K],d2[J],2<e2[L],f2[L]>,g2[K]";
    }
    FixtureSong{.sections = {{melody, "", kTwelveRowsASecond}}}.install(game);
    if (!game.start() || !game.level(FixtureSong::kLevel) || !game.until(eUI::BattleHud) ||
        !game.seconds(1)) {
        state.SkipWithError(game.error().c_str());
        return;
    }
    // Notes that are still loading would compete with the first measured frames.
    while (CMusicManager::instance().preloadedCount() < kNoteCount) {
        std::this_thread::yield();
    }
    game.play(1);
    SceneWalk walk;

    std::vector<double> costs;
    long readsInTaps = 0;
    for ([[maybe_unused]] const auto frame : state) {
        const bool taps = queueDueTap();
        // Taken before the clock starts, so that reading the counter does not add to the frame's
        // cost.
        const long readsBefore = readCalls();
        const auto began = Clock::now();
        game.frames(1);
        const Milliseconds stepped = Clock::now() - began;
        // The first call's own read shows up in the second call's count, hence the 1. If the
        // counter goes from 100 to 101, the frame itself read nothing.
        readsInTaps += taps ? readCalls() - readsBefore - 1 : 0;
        costs.push_back((stepped + walk.draw()).count());
        // The library wants seconds: 0.5 ms becomes 0.0005.
        state.SetIterationTime(costs.back() / std::milli::den);
    }
    if (field().isDead()) {
        state.SkipWithError("the run ended early");
        return;
    }
    state.counters["p99_ms"] = percentile(costs, 99);
    state.counters["reads_in_taps"] = static_cast<double>(readsInTaps);
    state.SetLabel("budget: 1 ms at p99, and no reads");
}

BENCHMARK(frameOfAFastRun)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

/// In real time: a touch comes anywhere within a frame, waits for the next one, and is timed until its note
/// is handed to the sound device.
void touchToNote(benchmark::State& state) {
    using namespace std::chrono_literals;
    constexpr auto kFrame = 16667us;
    // The last argument keeps a driver that the environment already names. It has to be set before
    // the game opens its audio.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Driver game;
    game.config().audio = engine::AudioOutput::Speakers;
    // The highest note dies away soonest.
    std::string melody = "c5[K]";
    // 81 tiles for 40 touches, so the song does not run out before the touches do.
    for (int tile = 0; tile < 2 * kTouches; ++tile) {
        melody += ",c5[K]";
    }
    FixtureSong{.sections = {{melody}}}.install(game);
    if (!game.start() || !game.level(FixtureSong::kLevel) || !game.until(eUI::BattleHud)) {
        return state.SkipWithError(game.error().c_str());
    }
    std::this_thread::sleep_for(2s); // For the mixer to load its notes and start.
    game.play(0);
    std::atomic<bool> sounding = false;
    engine::audio().device().setMonitor([&](std::span<const std::int16_t> period) {
        sounding = std::ranges::any_of(period, [](std::int16_t sample) { return sample != 0; });
    });
    const auto waitUntilSounding = [&](bool wanted) {
        // The limit keeps a note that never sounds from hanging the benchmark; such a touch then
        // counts as about 5 s.
        for (const auto limit = Clock::now() + 5s; sounding != wanted && Clock::now() < limit;) {
            std::this_thread::yield();
        }
    };

    std::vector<double> delays;
    for ([[maybe_unused]] const auto touch : state) {
        while (!field().isDead() && !queueDueTap()) {
            game.frames(1);
        }
        std::this_thread::sleep_for(20ms);
        // The note before must have died away, or its tail would be taken for the new one.
        waitUntilSounding(false);
        const auto touched = Clock::now();
        // Spreads the touches over the frame: 0 us, then 16667 * 37 / 40 = 15416 us, then 14166
        // us. As 37 and 40 share no factor, the 40 touches take 40 different offsets.
        std::this_thread::sleep_for(kFrame * (delays.size() * 37 % kTouches) / kTouches);
        game.frames(1);
        waitUntilSounding(true);
        delays.push_back(Milliseconds(Clock::now() - touched).count());
        state.SetIterationTime(delays.back() / std::milli::den);
    }
    // The monitor refers to a local variable, so it must go before the function returns.
    engine::audio().device().setMonitor({});
    state.counters["median_ms"] = percentile(delays, 50);
    state.counters["p99_ms"] = percentile(delays, 99);
    state.SetLabel("budget: median 20 ms, p99 35");
}

BENCHMARK(touchToNote)->Iterations(kTouches)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace melorune
