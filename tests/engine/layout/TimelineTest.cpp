/*
 * Plays one animated layout through its timeline and compares the sprite's pose and the recorded
 * calls with worked-out values. The fixture shows the layout, sends the timeline's event names to
 * a list, and lets the callbacks made by note append to the same list, so one comparison covers
 * both what ran and in which order. Poses are set directly with hold, while plays advance as a
 * test steps the engine.
 */
#include "engine/layout/LayoutFixture.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class TimelineTest : public LayoutFixture {
protected:
    TimelineTest() {
        timeline.onEvent([this](const std::string& name) { calls.push_back(name); });
    }

    Timeline::Callback note(const char* name) {
        // Keeps the bare pointer, so the name must outlive the callback, as string literals do.
        return [this, name] { calls.emplace_back(name); };
    }

    // Members are initialised in this order, so the layout must stay above the two references
    // taken from it.
    Ref<Layout> layout = show(R"({
        "children": [{"name": "gem", "image": "sample_gem.png", "at": [100, 100], "scale": 2, "opacity": 0.8}],
        "timeline": {
            "animations": {"late": [10, 20]},
            "events": [[0, "first"], [5, "middle"], [10, "last"]],
            "motions": [["fadeIn", "gem", 0], ["fadeOut", "gem", 20]],
            "tracks": {"gem": {
                "move": [[0, [0, 0]], [10, [50, 0]]], "zoom": [[0, 0], [10, 1, "in"]],
                "color": [[0, "#000000"], [10, "#C8C8C8"]], "visible": [[0, true], [30, false]],
                "image": [[0, "sample_gem.png"], [6, "sample_ring.png"]]}}}})");
    Timeline& timeline = layout->timeline();
    Sprite& gem = require<Sprite>(*layout, "gem");
    std::vector<std::string> calls;
};

TEST_F(TimelineTest, ShowsThePoseOfAFrame) {
    EXPECT_EQ(gem.scale().x, 2);
    timeline.hold(5);
    // The move is added to the laid-out place: half of 50 on top of 100 gives 125.
    EXPECT_EQ(gem.position(), (Vec2{125, 100}));
    // Halfway, the eased factor is 0.5 cubed, or 0.125, and it multiplies the laid-out scale of 2.
    EXPECT_FLOAT_EQ(gem.scale().x, 0.25f);
    // The laid-out opacity of 0.8 is 204 of 255, and the fade is half done.
    EXPECT_EQ(gem.opacity(), 102);
    EXPECT_EQ(gem.color(), Color::hex(0x646464));
    EXPECT_EQ(gem.picture(), "sample_gem.png");

    timeline.hold(19);
    EXPECT_EQ(gem.opacity(), 204) << "it rests between two motions";
    EXPECT_EQ(gem.picture(), "sample_ring.png");
    EXPECT_TRUE(gem.visible());
    timeline.hold(30);
    EXPECT_FALSE(gem.visible());
    EXPECT_TRUE(calls.empty());
}

TEST_F(TimelineTest, PlaysOneFrameAStep) {
    timeline.play("late", note("done"));
    step(9);
    EXPECT_EQ(timeline.frame(), 19);
    // The event at frame 10 is raised although the play starts on that frame.
    EXPECT_THAT(calls, ElementsAre("last"));
    step();
    EXPECT_THAT(calls, ElementsAre("last", "done"));
    EXPECT_FALSE(timeline.playing());
}

TEST_F(TimelineTest, RaisesEverythingOnceAtAnySpeed) {
    // Ten frames take 34 steps at 0.3 and a single step at 100, so 60 steps cover every speed.
    for (const float speed : {0.3f, 1.0f, 7.0f, 100.0f}) {
        calls.clear();
        timeline.setSpeed(speed);
        timeline.play(0, 10, note("done"));
        step(60);
        EXPECT_THAT(calls, ElementsAre("first", "middle", "last", "done")) << speed;
    }
}

TEST_F(TimelineTest, AOneFrameRangeEndsOnceAndNotWithinTheCall) {
    timeline.play(5, 5, note("done"));
    EXPECT_TRUE(calls.empty());
    step(5);
    EXPECT_THAT(calls, ElementsAre("middle", "done"));
}

TEST_F(TimelineTest, ALoopRaisesItsEventsInEveryPass) {
    timeline.onLastFrame(note("pass"));
    timeline.loop(0, 5);
    step(10);
    // Going back to frame 0 costs no step of its own, so the passes end at steps 5 and 10.
    EXPECT_THAT(calls, ElementsAre("first", "middle", "pass", "first", "middle", "pass"));
}

TEST_F(TimelineTest, WhatItDoesNotHaveIsReportedAndStillEnds) {
    timeline.play(25, 99, note("clamped"));
    step(5);
    timeline.play("absent", note("unknown"));
    step();
    timeline.scrub(500);
    EXPECT_THAT(calls, ElementsAre("clamped", "unknown"));
    EXPECT_THAT(takeBadContent(), SizeIs(2));
}

TEST_F(TimelineTest, CallbacksMayPlayOnOrRemoveTheLayout) {
    timeline.play(11, 12, [this] {
        timeline.play(4, 6, [this] {
            // Gives up the fixture's reference while the timeline is still inside its callback;
            // from here on the test reads nothing but calls.
            if (const Ref<Layout> removed = std::exchange(layout, nullptr)) {
                removed->removeFromParent();
            }
            calls.emplace_back("removed");
        });
    });
    step(10);
    EXPECT_THAT(calls, ElementsAre("middle", "removed"));
}

TEST_F(TimelineTest, AnInterruptedPlayNeverEnds) {
    timeline.play(11, 13, note("stopped"));
    layout->stopAllActions();
    EXPECT_FALSE(timeline.playing());
    step(5);

    timeline.setSpeed(100);
    // This handler takes the place of the constructor's, and its hold ends the play in the middle
    // of a step.
    timeline.onEvent([this](const std::string&) { timeline.hold(0); });
    timeline.play(note("held"));
    step(5);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TimelineTest, AnAttachedTimelineStartsFromTheLaidOutPoseAndNeedsNoOwner) {
    timeline.hold(3);
    melorune::required(attachTimeline("1.csb", stage()).get(), "timeline of 1.csb").play(0, 10, note("done"));
    step(10);
    // Counted from the laid-out 100, not from the 115 that hold(3) left behind.
    EXPECT_EQ(gem.position(), (Vec2{150, 100}));
    EXPECT_EQ(gem.scale().x, 2);
    EXPECT_THAT(calls, ElementsAre("done"));
}

TEST_F(TimelineTest, IncludesAndIdleMotionsRunByThemselves) {
    const auto outer = show(R"({"children": [
        {"name": "inner", "include": "1.csb", "play": "late", "loop": true}, {"name": "gem", "idle": "turn"}],
        "timeline": {"tracks": {"gem": {"at": [[0, 7]]}}}, "frame": 0})");
    step(13);
    // Ten plus 13 steps would be frame 23; the loop wraps after 20, which leaves 13.
    EXPECT_EQ(require<Layout>(*outer, "inner").timeline().frame(), 13);
    const Node* const gem = outer->childByName("gem");
    ASSERT_NE(gem, nullptr);
    EXPECT_FLOAT_EQ(gem->rotation(), 117);
    EXPECT_EQ(gem->x(), 7) << "the file's own node wins over the include's";
}

} // namespace
} // namespace engine
