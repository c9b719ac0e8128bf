/*
 * Measures how long it takes to make a card of repeated buttons, with a timeline, from a layout
 * that was preloaded before the timing starts.
 */
#include "engine/layout/Layout.h"
#include "rig/Sandbox.h"

#include <benchmark/benchmark.h>

namespace melorune {
namespace {

/// Forty nodes, half of them labels: more than any card has.
constexpr std::string_view kCard = R"({"children": [
    {"each": 20, "step": [8, 0], "style": "primaryButton", "name": "button{n}", "title": "Play {n}"}],
    "timeline": {"motions": [["popIn", ["button1", "button10", "button20"], 0, 4]]}})";

void makeCardFromCache(benchmark::State& state) {
    Sandbox sandbox;
    engine::files().addSearchPath("res");
    engine::files().addSearchPath("res/UI");
    sandbox.writeAsset("card.csb", kCard);
    engine::preloadLayout("card.csb");
    for ([[maybe_unused]] auto iteration : state) {
        // The returned pointer is a temporary, dropped at the end of the statement, so letting go
        // of the card is timed together with making it.
        benchmark::DoNotOptimize(engine::loadLayout("card.csb").get());
    }
    state.SetLabel("budget: 1000 us");
}
BENCHMARK(makeCardFromCache)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace melorune
