/*
 * Measures three things a player sees outside the battle: scrolling a list of 500 songs, changing
 * tabs, and starting the game again. Each benchmark drives the real game through the driver and
 * times its passes by hand, so that preparation between passes stays out. The first two add the
 * scene walk to the time of the step, and the last draws a whole frame.
 */
#include "Timing.h"
#include "driver/Driver.h"
#include "engine/io/Text.h"
#include "ui/cards/CardList.h"
#include "ui/cards/ItemGenerator.h"

#include <benchmark/benchmark.h>

namespace melorune {
namespace {

constexpr int kSongs = 500;

void writeCatalogue(Driver& game) {
    std::string levels = "Id,Name,Mid,Type,Lock,NeedLv\n";
    std::string sections = "Id,Mid,Name,Musician,MusicJson,MusicCellid,BPM\n";
    for (int id = 1; id <= kSongs; ++id) {
        // The first 250 songs need level 1 and the rest level 9, so the list mixes two
        // requirements. A section id is the song's id followed by 01, as in 50001 for song 500.
        levels += engine::format("%d,Ode to Joy,%d,1,1,%d\n", id, id, id <= kSongs / 2 ? 1 : 9);
        sections += engine::format("%d01,%d,Ode to Joy,Beethoven,ode_to_joy,1,120\n", id, id);
    }
    game.writeAsset("res/DB/level.csv", levels);
    game.writeAsset("res/DB/music_json.csv", sections);
}

/// The list crosses a third of the screen in every frame, to its end and back.
void flingOf500Songs(benchmark::State& state) {
    constexpr float kUnitsAFrame = 380;
    Driver game;
    writeCatalogue(game);
    if (!game.start() || !game.open(eUI::MusicTab) || !game.seconds(1)) {
        return state.SkipWithError(game.error().c_str());
    }
    auto* const list = dynamic_cast<CardList*>(game.find("listHolder")->children().front().get());
    // A null pointer means that the holder's first child is no card list. Fewer than 500 rows
    // would make the scroll shorter than intended.
    if (!list || std::ssize(list->rows()) < kSongs) {
        return state.SkipWithError("the song list is incomplete");
    }
    const float length = list->maxOffset().y - list->minOffset().y;
    float travelled = 0;
    const auto advance = [&] {
        travelled += kUnitsAFrame;
        // A triangle wave between the two ends. With a length of 1000, a distance of 0 gives the
        // minimum, 380 gives 620 below the maximum, 1000 the maximum itself, and 2000 the minimum
        // again.
        list->setOffset({0, list->maxOffset().y - std::abs(std::fmod(travelled, 2 * length) - length)});
        game.frames(1);
    };
    engine::director().draw();
    // One full trip there and back before the measurement lets the cards be made that scrolling
    // needs. The count taken afterwards therefore shows only cards made during the timed frames.
    while (travelled < 2 * length) {
        advance();
    }

    const int cardsBefore = CItemGeneratorManager::instance().madeCount();
    SceneWalk walk;
    std::vector<double> costs;
    for ([[maybe_unused]] const auto frame : state) {
        const auto began = Clock::now();
        advance();
        const Milliseconds stepped = Clock::now() - began;
        costs.push_back((stepped + walk.draw()).count());
        state.SetIterationTime(costs.back() / std::milli::den);
    }
    state.counters["p99_ms"] = percentile(costs, 99);
    state.counters["new_cards"] = CItemGeneratorManager::instance().madeCount() - cardsBefore;
    state.SetLabel("budget: 2 ms at p99, and no new cards");
}
BENCHMARK(flingOf500Songs)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

void tabChange(benchmark::State& state) {
    // The game starts on the home tab, so the order begins elsewhere and ends at home. Each press
    // then leads to a tab other than the current one.
    constexpr std::array kTabs{"btn_music", "btn_hall", "btn_me", "btn_home"};
    Driver game;
    if (!game.start() || !game.open(eUI::HomeTab) || !game.seconds(1)) {
        return state.SkipWithError(game.error().c_str());
    }
    SceneWalk walk;
    // The first draw happens here, untimed.
    walk.draw();
    std::vector<double> costs;
    for ([[maybe_unused]] const auto change : state) {
        const auto began = Clock::now();
        game.press(kTabs.at(costs.size() % kTabs.size()));
        const Milliseconds pressed = Clock::now() - began;
        costs.push_back((pressed + walk.draw()).count());
        state.SetIterationTime(costs.back() / std::milli::den);
        // Half a second of game time lets the change settle before the next press, outside the
        // measured time.
        game.seconds(0.5);
    }
    // The largest value rather than a percentile, so that a single slow first visit to a tab
    // shows.
    state.counters["slowest_ms"] = std::ranges::max(costs);
    state.SetLabel("budget: 16 ms, first visits included");
}
BENCHMARK(tabChange)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The driver does not wait between frames, so this is the work that the logo has to hide.
void warmStart(benchmark::State& state) {
    Driver game;
    // A first start outside the loop, so the timed ones follow an earlier start in the same
    // process.
    game.start();
    game.untilStarted();
    for ([[maybe_unused]] const auto start : state) {
        // Stopping comes before the clock starts, so only the way up to the first drawn home
        // screen is measured.
        game.stop();
        const auto began = Clock::now();
        if (!game.start() || !game.until(eUI::HomeTab)) {
            return state.SkipWithError(game.error().c_str());
        }
        engine::director().draw();
        state.SetIterationTime(Milliseconds(Clock::now() - began).count() / std::milli::den);
    }
    state.SetLabel("budget: the 2 s of the logo");
}
BENCHMARK(warmStart)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace melorune
