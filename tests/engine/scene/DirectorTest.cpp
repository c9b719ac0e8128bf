/*
 * Checks what happens inside one engine step and how many steps fall due over time. The director
 * tests record calls in a string or list while they step by hand, which fixes the order of posted
 * work, input, timers and actions, and the rules for timers, observers and application changes.
 * The pacer tests need no engine: they feed made-up times to a FramePacer and count the steps it
 * asks for.
 */
#include "engine/scene/Director.h"

#include "engine/actions/Actions.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/FramePacer.h"
#include "engine/scene/Particles.h"
#include "support/EngineTest.h"

#include <numeric>
#include <random>

namespace engine {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using DirectorTest = melorune::EngineTest;

TEST_F(DirectorTest, StepRunsPostedWorkThenInputThenTimersThenActions) {
    std::string order;
    Node& node = director().overlay();
    // The work is registered in nearly the reverse of the expected order, so the result cannot
    // come from the order of registration.
    node.run(act::call([&] { order += 'a'; }));
    node.after(0, [&] { order += 't'; });
    node.everyFrame([&](float) { order += 'f'; });
    node.setKeyHandler([&](Key) { return !(order += 'k').empty(); });
    input().releaseKey(Key::Back);
    // Posts from another thread and joins it at once, so the work is waiting before the step
    // begins.
    std::jthread([&] { director().post([&] { order += 'p'; }); }).join();
    step();
    EXPECT_EQ(order, "pkfta");
}

TEST_F(DirectorTest, TimersFireOnTheExactStepAndDoNotDrift) {
    std::vector<std::uint64_t> fired;
    int ticks = 0;
    for (const float seconds : {0.0f, 0.05f, 0.1f, 0.11f, 1.25f}) {
        // Detaching lets the timer run on without a subscription being kept for it.
        scheduler().after(seconds, [&] { fired.push_back(director().stepCount()); }).detach();
    }
    const Subscription ticking = scheduler().every(0.04f, [&] { ++ticks; });
    step(6000);
    // With 60 steps a second, 0.11 seconds is 6.6 steps and rounds up to 7. As a float 0.1 lies
    // slightly above a tenth, yet it must still fire on step 6.
    EXPECT_THAT(fired, ElementsAre(1, 3, 6, 7, 75));
    // A period of 2.4 steps gives 6000 / 2.4 = 2500; rounding each period up to 3 would give 2000.
    EXPECT_EQ(ticks, 2500);
}

TEST_F(DirectorTest, ObserversMayComeAndGoDuringAPost) {
    std::string calls;
    Subscription second;
    Subscription late;
    Subscription first = notifications().observe("news", [&](const std::any& payload) {
        // The handler cancels itself and goes on using its captures and the payload, so it must
        // survive until it returns.
        first.cancel();
        second.cancel();
        late = notifications().observe("news", [&] { calls += "late"; });
        calls += std::any_cast<std::string>(payload);
    });
    second = notifications().observe("news", [&] { calls += "second"; });
    // The payload has to be a std::string, because any_cast accepts nothing but the exact type.
    notifications().post("news", std::string("first "));
    notifications().post("other");
    // The second observer is cancelled before its turn, and the late one does not hear the post
    // that was under way when it joined.
    EXPECT_EQ(calls, "first ");
    notifications().post("news");
    EXPECT_EQ(calls, "first late");
}

TEST_F(DirectorTest, ApplicationHearsEachChangeOnceAndTouchesAreCancelledFirst) {
    struct Recorder : Application {
        bool onLaunched() override { return true; }
        void onEnteredBackground() override { calls.emplace_back("away"); }
        void onWillEnterForeground() override { calls.emplace_back("back"); }
        void onWillTerminate() override { calls.emplace_back("end"); }
        std::vector<std::string> calls;
    } application;
    ASSERT_TRUE(director().launch(application));
    const Subscription listening =
        input().listenToAll({.cancelled = [&](auto) { application.calls.emplace_back("cancelled"); }});
    // The step delivers the touch, so there is one to cancel when the application goes away.
    input().touchDown(0, {1, 1});
    step();
    director().enterForeground();
    director().enterBackground();
    director().enterBackground();
    director().enterForeground();
    director().terminate();
    director().terminate();
    EXPECT_THAT(application.calls, ElementsAre("cancelled", "away", "back", "end"));
}

TEST_F(DirectorTest, DesignPolicyChoosesTheSideThatIsKept) {
    director().setDesignSize({320, 100}, DesignPolicy::FixedWidth);
    // Keeping a width of 320 on 640 pixels gives 2 pixels a unit, so the height becomes 1136 / 2 =
    // 568 and the requested 100 is ignored.
    EXPECT_EQ(director().visibleSize(), (Size{320, 568}));
    EXPECT_EQ(director().pixelsPerUnit(), 2);
    director().setDesignSize({100, 1136}, DesignPolicy::FixedHeight);
    EXPECT_EQ(director().visibleSize(), kScreenSize);
}

TEST_F(DirectorTest, ParticlesBurstPlayOutAndRestart) {
    writeAsset("burst.plist", R"({"count": 12, "life": [0.2, 0.4], "color": "#E2A93B", "additive": true})");
    writeAsset("typo.plist", R"({"life": "long"})");
    auto* const burst = director().overlay().add<Particles>("burst.plist");
    auto* const broken = director().overlay().add<Particles>("typo.plist");
    step();
    EXPECT_EQ(burst->particleCount(), 12);
    EXPECT_EQ(broken->particleCount(), 0);
    EXPECT_EQ(logs().count("typo.plist"), 1);
    // Half a second outlasts the longest life of 0.4.
    stepSeconds(0.5);
    EXPECT_EQ(burst->particleCount(), 0);
    burst->restart();
    step();
    EXPECT_EQ(burst->particleCount(), 12);
}

FramePacer::TimePoint at(double seconds) {
    return FramePacer::TimePoint(
        std::chrono::duration_cast<FramePacer::TimePoint::duration>(std::chrono::duration<double>(seconds)));
}

/// The steps before each refresh in ten seconds of a display whose timing wobbles by two milliseconds.
std::vector<int> stepsOnDisplay(int hertz) {
    // The default seed repeats the same wobble in every run.
    std::minstd_rand generator;
    std::uniform_real_distribution wobble(-0.002, 0.002);
    FramePacer pacer;
    // The first call sets the starting time, and its result is not counted.
    pacer.stepsDue(at(0));
    std::vector<int> steps;
    for (int refresh = 1; refresh <= 10 * hertz; ++refresh) {
        // Times still rise at 240 Hz: refreshes are 4.17 ms apart, and two wobbles take away at
        // most 4.
        steps.push_back(pacer.stepsDue(at(static_cast<double>(refresh) / hertz + wobble(generator))));
    }
    return steps;
}

TEST(FramePacerTest, TenSecondsHoldSixHundredStepsOnAnyDisplay) {
    // At 59 Hz some refreshes must hold two steps, and at 144 Hz more than half hold none.
    for (const int hertz : {30, 50, 59, 60, 75, 144, 240}) {
        const std::vector<int> steps = stepsOnDisplay(hertz);
        EXPECT_NEAR(std::accumulate(steps.begin(), steps.end(), 0), 600, 1) << hertz << " Hz";
    }
}

TEST(FramePacerTest, MatchingDisplaysDoNotJudder) {
    EXPECT_THAT(stepsOnDisplay(60), Each(1));
    EXPECT_THAT(stepsOnDisplay(30), Each(2));
}

TEST(FramePacerTest, StallIsNotMadeUp) {
    FramePacer pacer;
    pacer.stepsDue(at(0));
    // Two seconds would be 120 steps, but a single one is given and the lost time is dropped.
    EXPECT_EQ(pacer.stepsDue(at(2)), 1);
    EXPECT_EQ(pacer.stepsDue(at(2 + 1.0 / 60)), 1);
}

TEST(FramePacerTest, LoopThatOversleepsStillKeepsTime) {
    FramePacer pacer;
    int steps = 0;
    // Each wake-up is a millisecond late. Counting from the wake-up instead of the planned time
    // would stretch a step to 17.7 ms and give about 566 steps.
    for (auto now = at(0); now < at(10); now = pacer.nextStepTime() + std::chrono::milliseconds(1)) {
        steps += pacer.stepsDue(now);
    }
    EXPECT_NEAR(steps, 600, 1);
}

} // namespace
} // namespace engine
