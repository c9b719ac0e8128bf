/*
 * Times analytics from the caller's side. One benchmark measures a single report, with a server
 * set and without one; the other measures an exit while the server holds back its answer. Both set
 * the deployment's server before the first row, since that setting decides whether rows are queued
 * at all. The budgets are published as counters beside the results, and nothing here compares the
 * two.
 */
#include "analytics/KVexloWarper.h"
#include "analytics/records/CBattleArchive.h"
#include "core/Deployment.h"
#include "rig/LoopbackServer.h"
#include "rig/Sandbox.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace melorune {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kReports = 2000;
constexpr int kReportBudgetUs = 200;
constexpr int kExitBudgetMs = 1000;

/// What the widest row costs its caller, while the worker caches the rows before it.
void queueReport(benchmark::State& state, bool enabled) {
    const LoopbackServer server;
    const Sandbox sandbox;
    deployment().analyticsServer = enabled ? server.url() : "";
    CBattleArchive::instance().setmusic_name("Prelude in C major");
    reportPlay(PlayAction::LevelLoaded);

    std::vector<double> costs;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = Clock::now();
        reportPlay(PlayAction::RunOver);
        const std::chrono::duration<double> cost = Clock::now() - start;
        state.SetIterationTime(cost.count());
        costs.push_back(std::chrono::duration<double, std::micro>(cost).count());
        // The pause lies outside the measured time and gives the worker room to run between rows.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Joins the worker while the server and the sandbox still exist.
    KVexloWarper::shutdown();
    std::ranges::sort(costs);
    // With 2000 sorted costs the index is 2000 * 99 / 100 = 1980, so 19 costs lie above it.
    state.counters["p99_us"] = costs[costs.size() * 99 / 100];
    state.counters["budget_us"] = kReportBudgetUs;
}

/// The exit while a packet is unanswered, the worker rests, and more rows are queued.
void exitDuringUpload(benchmark::State& state) {
    constexpr int kQueuedRows = 50;
    LoopbackServer server;
    // Must come before the first row, or its packet could be answered before the exit is timed.
    server.hang();
    Sandbox sandbox;
    deployment().analyticsServer = server.url();
    reportPlay(PlayAction::LevelLoaded);
    server.waitForRequests(1);

    for ([[maybe_unused]] auto iteration : state) {
        for (int row = 0; row < kQueuedRows; ++row) {
            reportPlay(PlayAction::RunOver);
        }
        sandbox.restart();
    }
    state.counters["budget_ms"] = kExitBudgetMs;
}

BENCHMARK_CAPTURE(queueReport, on, true)
    ->Iterations(kReports)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(queueReport, off, false)
    ->Iterations(kReports)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
// A single pass, because the unanswered packet is set up once, before the loop. Real time also
// counts the wait for the worker.
BENCHMARK(exitDuringUpload)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace melorune
