/*
 * Checks actions on a real node by counting fixed steps of game time and looking at the node or at
 * a call counter. A second is 60 steps, so 0.1 seconds is 6 steps, and the expected values follow
 * from that. The easing curves are tested apart, as plain functions without a node.
 */
#include "engine/actions/Actions.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

class ActionsTest : public melorune::EngineTest {
protected:
    Action count() {
        return act::call([this] { ++calls; });
    }

    Ref<Node> node = director().overlay().add<Node>();
    int calls = 0;
};

TEST_F(ActionsTest, SequenceReadsEachStartInTurnAndEndsOnTheExactStep) {
    node->run(
        act::sequence(act::moveTo(0.1f, {60, 0}), act::delay(0.1f), act::moveTo(0.1f, {60, 30}), count()));
    // Six steps of moving, six of waiting and three of the second move leave y halfway, at 15. The
    // call is due on step 18, not on 17.
    step(15);
    EXPECT_NEAR(node->x(), 60, 0.01);
    EXPECT_NEAR(node->y(), 15, 0.01);
    step(2);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->position(), (Vec2{60, 30}));
    EXPECT_FALSE(node->hasActions());
}

TEST_F(ActionsTest, CallsAreNeitherSkippedNorDoubled) {
    // The short delays need several rounds within one step. The eased cases use curves that leave
    // the range from 0 to 1 or turn back, which must not fire a call twice. An endless call
    // without duration fires once a step instead of hanging the loop.
    const std::pair<Action, int> cases[] = {
        {act::repeat(act::sequence(act::delay(0.001f), count()), 50), 50},
        {act::repeat(count(), 0), 0},
        {act::together(count(), act::delay(0.5f)), 1},
        {act::eased(Ease::ElasticOut, act::sequence(act::delay(0.5f), count())), 1},
        {act::eased(Ease::BackIn, act::sequence(count(), act::delay(0.5f))), 1},
        {act::forever(act::sequence(act::delay(0.25f), count())), 4},
        {act::forever(count()), kStepsPerSecond},
    };
    for (const auto& [action, expected] : cases) {
        calls = 0;
        node->run(action);
        step(kStepsPerSecond);
        node->stopAllActions();
        EXPECT_EQ(calls, expected);
    }
}

TEST_F(ActionsTest, RelativeMovesAddUp) {
    node->run(act::moveBy(0.2f, {10, 0}));
    // The two actions run side by side for 12 and 18 steps, and neither may overwrite what the
    // other has added: 3 times 7 gives 21.
    node->run(act::repeat(act::moveBy(0.1f, {0, 7}), 3));
    step(30);
    EXPECT_NEAR(node->x(), 10, 1e-3);
    EXPECT_NEAR(node->y(), 21, 1e-3);
}

TEST_F(ActionsTest, OvershootReachesTheNodeButNeverWrapsItsOpacity) {
    node->setOpacity(0);
    node->run(act::eased(Ease::BackOut, act::together(act::scaleTo(1, 2), act::fadeIn(1))));
    // At 0.6 seconds the curve stands near 1.1, so the scale is about 2.1, while the opacity has
    // to stop at its maximum.
    step(36);
    EXPECT_GT(node->scale().x, 2.05f);
    EXPECT_EQ(node->opacity(), kOpaque);
    step(24);
    EXPECT_EQ(node->scale(), (Vec2{2, 2}));
}

TEST_F(ActionsTest, BlinkShowsTheNodeThatManyTimesAndRestoresIt) {
    node->run(act::blink(1, 4));
    int appearances = 0;
    for (int frame = 0; frame < kStepsPerSecond; ++frame) {
        const bool before = node->visible();
        step();
        appearances += !before && node->visible();
    }
    EXPECT_EQ(appearances, 4);
    EXPECT_TRUE(node->visible());
}

TEST_F(ActionsTest, CallbackMayReplaceItsOwnActionOrRemoveItsNode) {
    // The call starts a new action under the key of the one that is running it. That one counts
    // once and removes the node before the other action's delay of 6 steps is over, so its count
    // never comes.
    node->run(
        act::forever(act::call([this] { node->run(act::sequence(count(), act::removeSelf()), "key"); })),
        "key");
    node->run(act::sequence(act::delay(0.1f), count()));
    step(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->parent(), nullptr);
}

TEST(EasingTest, EveryCurveRunsFromZeroToOneWithoutJumps) {
    constexpr int kSamples = 1000;
    // BounceOut has to stay the last curve in the enum, or later ones go untested.
    for (int curve = 0; curve <= static_cast<int>(Ease::BounceOut); ++curve) {
        float last = 0;
        for (int sample = 0; sample <= kSamples; ++sample) {
            const float value = ease(static_cast<Ease>(curve), static_cast<float>(sample) / kSamples);
            // The exchange compares each value with the one before and stores it in the same move.
            // The first is compared with 0, which also checks the start of the curve.
            ASSERT_NEAR(value, std::exchange(last, value), 0.02) << "curve " << curve << " at " << sample;
        }
        EXPECT_EQ(last, 1);
    }
    EXPECT_EQ(easeNamed("bounceOut"), Ease::BounceOut);
}

} // namespace
} // namespace engine
