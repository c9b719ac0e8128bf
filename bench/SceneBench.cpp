/*
 * Measures a frame with 500 moving sprites and 20 labels whose text changes every time. The
 * benchmark's own figure covers the whole step and draw, while OwnTime hooks into the director to
 * single out the processor time spent before the graphics calls begin. The scene is filled and
 * drawn once before the hooks are set, so first-time work stays out of both figures.
 */
#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/PerformanceHooks.h"
#include "engine/scene/Sprite.h"
#include "rig/Sandbox.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace engine {
namespace {

constexpr int kSprites = 500;
constexpr int kLabels = 20;
constexpr int kFrames = 600;

// Processor time of the calling thread alone, so waiting does not count. 2 s and 500000 ns give
// 2000.5.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Adds up the processor time from the start of each step until the graphics driver takes over.
struct OwnTime : FrameHooks {
    timeval* OnLoopBegin(timeval*) override {
        // Subtracting the start here and adding the end in OnGlCallBegin leaves the difference:
        // from 100.0 to 100.8 the total grows by 0.8. The total makes sense only between complete
        // pairs.
        total -= threadMilliseconds();
        return nullptr;
    }

    timeval* OnGlCallBegin(timeval*) override {
        total += threadMilliseconds();
        return nullptr;
    }

    double total = 0;
};

void addMovingSprites(melorune::Sandbox& sandbox, Node& scene) {
    sandbox.writeAsset("res/bench.plist",
                       R"({"texture": ")" + (melorune::builtAssets() / "res/logo.png").string() +
                           R"(", "frames": {"0.png": [0, 0, 32, 32], "1.png": [32, 32, 32, 32]}})");
    // The sheet file must be written before it is loaded, and loaded before the sprites ask for
    // its frames by name. Both frames lie in one texture.
    textures().addSheet("res/bench.plist");
    for (int index = 0; index < kSprites; ++index) {
        Sprite* const sprite = scene.add<Sprite>(std::to_string(index % 2) + ".png");
        sprite->setPosition({static_cast<float>(index), static_cast<float>(index * 37 % 1000)});
        // The two moves cancel out, so each sprite is back where it began after one second and
        // stays in its area for the whole run.
        sprite->run(act::forever(
            act::sequence(act::easeOut(act::moveBy(0.5f, {80, 80})), act::moveBy(0.5f, {-80, -80}))));
    }
}

void addCountingLabels(Node& scene) {
    for (int index = 0; index < kLabels; ++index) {
        Label* const label = scene.add<Label>("", "condensed", 48.0f);
        label->setPosition({320, 50.0f * static_cast<float>(index + 1)});
        // Each label keeps its own score in the closure, so label 3 shows 3001, then 3002. The
        // text differs in every frame and cannot be reused from the last.
        label->everyFrame(
            [label, score = index * 1000](float) mutable { label->setText(std::to_string(++score)); });
    }
}

void busyFrame(benchmark::State& state) {
    melorune::Sandbox sandbox({.window = kScreenSize});
    director().runScene(make<Node>());
    addMovingSprites(sandbox, *director().scene());
    addCountingLabels(*director().scene());
    director().step();
    director().draw();

    OwnTime ownTime;
    director().setFrameHooks(&ownTime);
    for ([[maybe_unused]] const auto frame : state) {
        director().step();
        director().draw();
    }
    // The hooks live on this function's stack, so the director must let go of them first.
    director().setFrameHooks(nullptr);
    // The library divides the total by the number of passes: 600 ms over 600 frames is shown as 1.
    state.counters["own_ms"] = {ownTime.total, benchmark::Counter::kAvgIterations};
    state.counters["draw_calls"] = director().window()->renderer().drawCalls();
    state.SetLabel("budget: 1 ms of our own, 25 draw calls");
}

BENCHMARK(busyFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace engine
