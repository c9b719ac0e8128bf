/*
 * Checks the scene tree: the order of children, searching, visibility, entering and leaving the
 * scene, and the mapping between local and world coordinates. The fixture runs an empty scene, so
 * whatever a test adds to it enters at once. Many tests change the tree from inside a handler or
 * timer, which is where lifetimes and repeated calls are easiest to get wrong. The last test
 * parses colours and needs no engine.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Actions.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

/// A node whose handlers a test supplies.
struct Scripted : Node {
    void onEnter() override { entered(); }
    void onExit() override { exited(); }

    // Both start as empty lambdas rather than empty functions, which would throw when called.
    std::function<void()> entered = [] {};
    std::function<void()> exited = [] {};
};

class NodeTest : public melorune::EngineTest {
protected:
    NodeTest() { director().runScene(scene); }

    static Ref<Node> named(std::string name) {
        auto node = make<Node>();
        node->setName(std::move(name));
        return node;
    }

    std::string childNames() const {
        std::string names;
        for (const Node* child : scene->children()) {
            names += child->name();
        }
        return names;
    }

    Ref<Node> scene = make<Node>();
};

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrival) {
    scene->addChild(named("a"), 1);
    scene->addChild(named("b"), -1);
    scene->addChild(named("c"), 1);
    scene->addChild(named("d"));
    // b is at -1, d at the default 0, and a comes before c at 1 because it arrived first.
    EXPECT_EQ(childNames(), "bdac");
    Node* const b = scene->find("b");
    ASSERT_NE(b, nullptr);
    b->setZOrder(1);
    // A changed z counts as a new arrival: b goes behind c, although it was added before it.
    EXPECT_EQ(childNames(), "dacb");
}

TEST_F(NodeTest, FindGoesDepthFirstFromTheNodeItself) {
    Node* const branch = scene->add<Node>();
    const auto deep = named("x");
    branch->addChild(deep);
    deep->addChild(named("x"));
    scene->addChild(named("x"));
    // The match two levels down comes before the scene's own child, because a branch is searched
    // to its end first.
    EXPECT_EQ(scene->find("x"), deep);
    EXPECT_EQ(deep->find("x"), deep);
    // The name matches, but no node with it has the requested type.
    EXPECT_EQ(scene->find<Scripted>("x"), nullptr);
}

TEST_F(NodeTest, VisibleBelowAnAncestorLooksNoHigherThanIt) {
    Node* const page = scene->add<Node>();
    Node* const groups = page->add<Node>();
    Node* const group = groups->add<Node>();
    const Node* const button = group->add<Node>();
    page->setVisible(false);
    EXPECT_FALSE(button->visibleInTree());
    // The hidden page lies above groups and is not looked at.
    EXPECT_TRUE(button->visibleBelow(*groups));
    group->setVisible(false);
    EXPECT_FALSE(button->visibleBelow(*groups));
    // Shown again, so the false below can come from the missing ancestry alone.
    group->setVisible(true);
    EXPECT_FALSE(groups->visibleBelow(*group)) << "a node that is not below it";
}

TEST_F(NodeTest, RemovedNodeLivesToTheEndOfTheStep) {
    Node* const node = scene->add<Node>();
    // Does not keep the node alive, so it tells when the node is gone.
    const WeakRef<Node> watch = node;
    bool aliveAfterRemoval = false;
    node->after(0, [&] {
        // The timer belongs to the node it removes, so the node has to last until the callback has
        // returned.
        node->removeFromParent();
        aliveAfterRemoval = watch && !node->inScene();
    });
    step();
    EXPECT_TRUE(aliveAfterRemoval);
    EXPECT_FALSE(watch);
}

TEST_F(NodeTest, ExitHandlersMayChangeTheParentBeingEmptied) {
    auto* const first = scene->add<Scripted>();
    auto* const second = scene->add<Scripted>();
    int secondExits = 0;
    first->exited = [&] {
        // Removes both nodes again while the scene is already being emptied; the second must still
        // be told a single time.
        first->removeFromParent();
        second->removeFromParent();
        scene->addChild(named("late"));
    };
    second->exited = [&] { ++secondExits; };
    scene->removeAllChildren();
    EXPECT_EQ(secondExits, 1);
    // A child added during the emptying is not swept away with the others.
    ASSERT_EQ(childNames(), "late");
    EXPECT_TRUE(scene->children().front()->inScene());
}

TEST_F(NodeTest, ChildrenAddedOnTheWayInOrOutAreToldOnce) {
    std::vector<std::string> calls;
    const auto parent = make<Scripted>();
    const auto child = make<Scripted>();
    const auto straggler = make<Node>();
    child->entered = [&] { calls.emplace_back("child in"); };
    child->exited = [&] { calls.emplace_back("child out"); };
    // The child arrives while its parent is still entering, and must not be told again when the
    // parent passes the entry on.
    parent->entered = [&] { parent->addChild(child); };
    parent->exited = [&] {
        calls.emplace_back("parent out");
        parent->addChild(straggler);
    };
    scene->addChild(parent);
    parent->removeFromParent();
    // Children leave before their parent does.
    EXPECT_THAT(calls, ElementsAre("child in", "child out", "parent out"));
    // The parent is already on its way out, so a child added now does not enter.
    EXPECT_FALSE(straggler->inScene());
}

TEST_F(NodeTest, OnlyCleanupEndsWhatADescendantOwns) {
    for (const Cleanup cleanup : {Cleanup::No, Cleanup::Yes}) {
        // Holds the branch through its time outside the scene, since it is added again below.
        const Ref<Node> branch = scene->add<Node>();
        Node* const leaf = branch->add<Node>();
        int calls = 0;
        leaf->after(0.05f, [&] { ++calls; });
        leaf->keep(notifications().observe("news", [&] { ++calls; }));
        leaf->run(act::moveTo(0.1f, {6, 0}));
        // Two of the six steps move the leaf to 2, and the timer is due at step 3, so both are
        // unfinished at removal.
        step(2);
        branch->removeFromParent(cleanup);
        step(10);
        notifications().post("news");
        EXPECT_NEAR(leaf->x(), 2, 0.01) << "actions wait outside the scene";
        scene->addChild(branch);
        step(10);
        // Without cleanup the observer hears the post outside the scene and the timer fires after
        // the return, which makes two.
        EXPECT_EQ(calls, cleanup == Cleanup::No ? 2 : 0);
        EXPECT_NEAR(leaf->x(), cleanup == Cleanup::No ? 6 : 2, 0.01);
        // Takes this pass's branch out of the scene before the next one begins.
        branch->removeFromParent();
    }
}

TEST_F(NodeTest, KeyedTimerReplacesItsNamesake) {
    std::string calls;
    // Replaced before its first step, so it adds nothing.
    scene->every(
        0, [&] { calls += 'a'; }, "key");
    scene->after(
        0, [&] { calls += 'b'; }, "key");
    scene->after(0, [&] { calls += 'c'; });
    EXPECT_TRUE(scene->hasTimer("key"));
    step(3);
    // The timer without a key is left alone, and neither of the two repeats over the three steps.
    EXPECT_EQ(calls, "bc");
    EXPECT_FALSE(scene->hasTimer("key"));
}

TEST_F(NodeTest, SpacesFollowAnchorScaleAndClockwiseRotation) {
    scene->setPosition({100, 200});
    Node* const node = scene->add<Node>(Size{40, 20});
    node->setAnchor(kCenter);
    node->setScale(2);
    node->setRotation(90);
    // The point lies 20 to the right of the centre. Doubled and turned clockwise it points 40
    // down, from (100, 200) to (100, 160).
    const Vec2 rightEdge = node->toWorld({40, 10});
    EXPECT_NEAR(rightEdge.x, 100, 1e-3);
    EXPECT_NEAR(rightEdge.y, 160, 1e-3);
    EXPECT_NEAR(node->toLocal(rightEdge).x, 40, 1e-3);
    // The turned box is 40 wide and 80 high around x 100, so it starts at 80.
    EXPECT_NEAR(node->worldBox().x, 80, 1e-3);
    EXPECT_NEAR(node->boundingBox().height, 80, 1e-3);

    EXPECT_TRUE(node->hitTest({90, 170}));
    scene->setSize({50, 50});
    scene->setClipping(true);
    // The point is still on the node, but a clipping ancestor limits touches to its own area.
    EXPECT_FALSE(node->hitTest({90, 170}));
    EXPECT_TRUE(node->hitTest({110, 210}));
    // A scale of 0 cannot be inverted, so even the node's own position must miss.
    node->setScale(0);
    EXPECT_FALSE(node->hitTest({100, 200}));
}

TEST(ColorTest, ParsesOnlyWholeHexColours) {
    EXPECT_EQ(Color::parse("#12A5a0"), (Color{0x12, 0xA5, 0xA0}));
    EXPECT_EQ(Color::parse("#12A5A080"), (Color{0x12, 0xA5, 0xA0, 0x80}));
    // The last one has the right length, but a number parser that accepts a sign would let it
    // through.
    for (const char* bad : {"", "#", "12A5A0", "#12A5A", "#12A5AG", "#-2A5A0"}) {
        EXPECT_FALSE(Color::parse(bad)) << bad;
    }
}

} // namespace
} // namespace engine
