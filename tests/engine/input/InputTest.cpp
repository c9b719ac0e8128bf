/*
 * Feeds touches and keys to the input and compares the order in which nodes and listeners are
 * called. Events are queued by calls such as touchDown and handed out by step(), so the
 * expectations come after a step. The recorders append their name and the kind of event to one
 * shared list, which therefore shows order, omissions and cancellations together.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class InputTest : public melorune::EngineTest {
protected:
    // The scene member is already made here, since members are initialised before the constructor
    // body runs.
    InputTest() { director().runScene(scene); }

    TouchHandler recorder(const std::string& name, bool swallows) {
        // Copies the name into each handler, because the reference may be gone by the time a touch
        // arrives.
        const auto note = [=, this](const char* what) {
            return [=, this](const Touch&) {
                calls.push_back(name + what);
                return true;
            };
        };
        return {note(""), note(" moved"), note(" ended"), note(" cancelled"), swallows};
    }

    Node* addRecorder(Node& parent, const std::string& name, bool swallows = false, int zOrder = 0) {
        Node* const node = parent.add<Node>();
        node->setZOrder(zOrder);
        node->setTouchHandler(recorder(name, swallows));
        return node;
    }

    Ref<Node> scene = make<Node>();
    std::vector<std::string> calls;
};

TEST_F(InputTest, TouchGoesFrontToBackAndOneByOneFirst) {
    const auto all = input().listenToAll({.began = [this](auto) { calls.emplace_back("all"); }}, -256);
    const auto late = input().listen(recorder("late", false), 1);
    const auto early = input().listen(recorder("early", false), -1);
    const auto earliest = input().listen(recorder("earliest", false), -256);
    Node* const parent = addRecorder(*scene, "parent");
    addRecorder(*parent, "child");
    addRecorder(*parent, "behind", false, -1);
    addRecorder(*scene, "hidden")->setVisible(false);
    addRecorder(director().overlay(), "overlay");
    input().touchDown(0, {1, 1});
    step();
    // Negative priorities run before the scene's nodes and positive ones after them, with the
    // overlay ahead of both. A child comes before its parent unless its z order is negative. The
    // listener for all touches is last in spite of its -256, and the hidden node is left out.
    EXPECT_THAT(calls,
                ElementsAre("overlay", "earliest", "early", "child", "parent", "behind", "late", "all"));
}

TEST_F(InputTest, FingersArriveTogetherButForTheSwallowed) {
    // The scene claims finger 1 alone, which keeps it from the listener below.
    scene->setTouchHandler({.began = [](const Touch& touch) { return touch.id == 1; }});
    std::vector<std::vector<int>> events;
    const auto note = [&](std::span<const Touch> touches) {
        events.emplace_back();
        for (const Touch& touch : touches) {
            events.back().push_back(touch.id);
        }
    };
    const auto all = input().listenToAll({.began = note, .ended = note});
    for (const int id : {0, 1, 2}) {
        input().touchDown(id, {1, 1});
    }
    input().touchUp(1);
    input().touchUp(2);
    // Finger 7 was never down, so its release must not be reported.
    input().touchUp(7);
    input().touchDown(2, {5, 5});
    step();
    // Fingers 0 and 2 begin together, 2 ends, and 2 begins again: a new press is not merged with
    // the earlier one.
    EXPECT_THAT(events, ElementsAre(ElementsAre(0, 2), ElementsAre(2), ElementsAre(2)));
}

TEST_F(InputTest, CaptureCancelsTheOtherClaimants) {
    Node* const list = addRecorder(*scene, "list");
    addRecorder(*list, "button", true);
    input().touchDown(0, {1, 1});
    step();
    input().capture(0, *list);
    input().touchMove(0, {1, 50});
    input().touchUp(0);
    step();
    // The button swallowed the touch, so the list has no beginning of its own, yet after the
    // capture it receives the rest.
    EXPECT_THAT(calls, ElementsAre("button", "button cancelled", "list moved", "list ended"));
}

TEST_F(InputTest, NodeThatLeftTheSceneIsNotLeftPressed) {
    // This reference keeps the node alive after its removal, while the other node has no such
    // owner here.
    const Ref<Node> kept = addRecorder(*scene, "kept");
    addRecorder(*scene, "freed");
    input().touchDown(0, {1, 1});
    step();
    scene->removeAllChildren();
    step();
    input().touchMove(0, {2, 2});
    input().touchUp(0);
    step();
    // The surviving node is told of the cancellation once, and the later move and release reach
    // neither.
    EXPECT_THAT(calls, ElementsAre("freed", "kept", "kept cancelled"));
}

TEST_F(InputTest, KeyStopsWhereItIsKeptAndMissesScreensThatItOpened) {
    const auto note = [this](const char* name, bool keeps) {
        return [=, this](Key) {
            calls.emplace_back(name);
            return keeps;
        };
    };
    const auto last = input().listenToKeys(note("listener", false));
    // Opens a dialog in the middle of handling a key, then lets that key pass on.
    scene->setKeyHandler([&](Key) {
        scene->add<Node>()->setKeyHandler(note("dialog", true));
        return false;
    });
    input().releaseKey(Key::Back);
    input().releaseKey(Key::Back);
    step();
    // The first key goes past the new dialog to the listener. The second stops at the dialog, so
    // it reaches neither the scene, which would open another, nor the listener.
    EXPECT_THAT(calls, ElementsAre("listener", "dialog"));
}

} // namespace
} // namespace engine
