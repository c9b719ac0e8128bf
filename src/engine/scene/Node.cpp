/*
 * Keeps the tree of nodes and carries life, space, touch and drawing through it. Adding a child to
 * a node inside the scene enters the whole branch, parents before children; removing it exits
 * children before parents. Handlers may change the tree while this goes on, so the walks that call
 * them run over copies of the child list and check each child again where it matters. Actions,
 * timers and handlers live in a separate record made at first use. Drawing passes transform,
 * colour and clip down from parent to child.
 */
#include "engine/scene/Node.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeActivity.h"

#include <numbers>

namespace engine {
namespace {

// Stands for a point that cannot be mapped back, far from any box of ordinary size, so that hit
// tests miss.
constexpr Vec2 kFarOutside{-1e9f, -1e9f};

template <typename Predicate>
Node* firstOf(const std::vector<Ref<Node>>& nodes, Predicate matches) {
    const auto found = std::ranges::find_if(nodes, matches);
    return found == nodes.end() ? nullptr : found->get();
}

} // namespace

Node::Node() = default;

Node::Node(Size size) : m_size(size) {}

// Others may still hold a child, which must not keep a pointer to a dead parent.
Node::~Node() {
    for (const Ref<Node>& child : m_children) {
        child->m_parent = nullptr;
    }
}

void Node::addChild(Ref<Node> child) {
    if (!child) {
        return;
    }
    Node& added = *child;
    // Moving a node between parents exits it but spares its actions and timers.
    added.removeFromParent(Cleanup::No);
    added.m_parent = this;
    insertChild(std::move(child));
    // Under a parent that has not entered, the child waits and enters along with it.
    if (m_presence == Presence::Inside) {
        added.enter();
    }
}

void Node::addChild(Ref<Node> child, int zOrder) {
    if (child) {
        // Set before the child joins, so that it is sorted into place once.
        child->setZOrder(zOrder);
        addChild(std::move(child));
    }
}

void Node::addChild(Ref<Node> child, int zOrder, int tag) {
    if (child) {
        child->setTag(tag);
        addChild(std::move(child), zOrder);
    }
}

// Keeps the children sorted by z-order, which `visit` relies on. A newcomer goes after its equals:
// order 0 added to 0, 0, 1 becomes the third.
void Node::insertChild(Ref<Node> child) {
    const auto place = std::ranges::upper_bound(m_children, child->m_zOrder, {}, &Node::zOrder);
    m_children.insert(place, std::move(child));
}

void Node::removeChild(Node* child, Cleanup cleanup) {
    if (!child || child->m_parent != this) {
        return;
    }
    // The exit handlers may drop the last outside reference to either node, so both are held until
    // the end.
    const Ref<Node> self = this;
    const Ref<Node> removed = child;
    if (Director* const living = Director::current()) {
        living->keepToEndOfStep(removed);
    }
    // Exit and cleanup come before the detaching, so the handlers still see the parent and the way
    // up to the root.
    child->exit();
    if (cleanup == Cleanup::Yes) {
        child->cleanup();
    }
    // An exit handler may have removed it already.
    if (child->m_parent == this) {
        child->m_parent = nullptr;
        std::erase(m_children, child);
    }
}

void Node::removeFromParent(Cleanup cleanup) {
    if (m_parent) {
        m_parent->removeChild(this, cleanup);
    }
}

void Node::removeAllChildren(Cleanup cleanup) {
    // A child that a handler has meanwhile taken away fails the parent check in `removeChild` and
    // is passed over.
    for (const Ref<Node>& child : std::vector(m_children)) {
        removeChild(child, cleanup);
    }
}

Node* Node::childByTag(int tag) const {
    return firstOf(m_children, [tag](const Node* child) { return child->m_tag == tag; });
}

Node* Node::childByName(std::string_view name) const {
    return firstOf(m_children, [name](const Node* child) { return child->m_name == name; });
}

// Looks at this node first, then goes depth first through the children in z-order; the first match
// wins.
Node* Node::find(std::string_view name) {
    if (m_name == name) {
        return this;
    }
    for (const Ref<Node>& child : m_children) {
        if (Node* const found = child->find(name)) {
            return found;
        }
    }
    return nullptr;
}

void Node::setZOrder(int zOrder) {
    if (std::exchange(m_zOrder, zOrder) != zOrder && m_parent) {
        // The parent's list may hold the only reference, which the erasing drops. The node moves
        // in front of siblings of equal order without exiting or entering.
        const Ref<Node> self = this;
        std::erase(m_parent->m_children, this);
        m_parent->insertChild(self);
    }
}

void Node::enter() {
    if (m_presence != Presence::Outside) {
        return;
    }
    // Set before the handler runs, so children that `onEnter` adds enter at once; the loop's
    // second call on them does nothing.
    m_presence = Presence::Inside;
    // Actions given to the node while it was outside start to be stepped from here.
    if (hasActions()) {
        director().m_actions->enlist(*this);
    }
    onEnter();
    for (const Ref<Node>& child : std::vector(m_children)) {
        // An earlier handler may have removed this child, or taken this node itself out of the
        // scene.
        if (child->m_parent == this && m_presence == Presence::Inside) {
            child->enter();
        }
    }
}

void Node::exit() {
    if (m_presence != Presence::Inside) {
        return;
    }
    // While leaving, neither `enter` nor a nested `exit` has any effect, and a child added now
    // does not enter.
    m_presence = Presence::Leaving;
    for (const Ref<Node>& child : std::vector(m_children)) {
        if (child->m_parent == this) {
            child->exit();
        }
    }
    onExit();
    m_presence = Presence::Outside;
}

void Node::setSize(Size size) {
    if (std::exchange(m_size, size) != size) {
        onResize();
    }
}

Transform Node::transform() const {
    // Without a rotation the sine and cosine are spared.
    Transform result{{m_scale.x, 0}, {0, m_scale.y}, {}};
    if (m_rotation != 0) {
        const float radians = m_rotation * std::numbers::pi_v<float> / 180;
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        // Degrees turn clockwise: at 90 the x axis points straight down.
        result.xAxis = Vec2{cosine, -sine} * m_scale.x;
        result.yAxis = Vec2{sine, cosine} * m_scale.y;
    }
    // Places the anchor at the position. At (100, 50), a 40 x 20 node with a centred anchor and
    // scale 2 gets its origin at (60, 30). The origin must still be zero when `apply` runs.
    result.origin = m_position - result.apply(Vec2{m_anchor.x * m_size.width, m_anchor.y * m_size.height});
    return result;
}

Transform Node::worldTransform() const {
    return m_parent ? m_parent->worldTransform() * transform() : transform();
}

Vec2 Node::toWorld(Vec2 local) const {
    return worldTransform().apply(local);
}

Vec2 Node::toLocal(Vec2 world) const {
    const auto inverse = worldTransform().inverse();
    return inverse ? inverse->apply(world) : kFarOutside;
}

Rect Node::boundingBox() const {
    return transform().apply(Rect::of(m_size));
}

Rect Node::worldBox() const {
    return worldTransform().apply(Rect::of(m_size));
}

bool Node::hitTest(Vec2 world) const {
    // The test is made in local space, so a rotated node is hit in its true outline and not in the
    // upright box around it.
    return Rect::of(m_size).contains(toLocal(world)) && !isClippedAt(world);
}

bool Node::isClippedAt(Vec2 world) const {
    // Uses the upright box, as the clipping in `visit` does, and asks every ancestor.
    return (m_clipping && !worldBox().contains(world)) || (m_parent && m_parent->isClippedAt(world));
}

bool Node::visibleInTree() const {
    return m_visible && (!m_parent || m_parent->visibleInTree());
}

// The ancestor's own visibility is not looked at. False when `ancestor` is not above this node.
bool Node::visibleBelow(const Node& ancestor) const {
    return m_visible && m_parent && (m_parent == &ancestor || m_parent->visibleBelow(ancestor));
}

int Node::opacityInTree() const {
    // The climb ends at the first parent that does not cascade. 128 under a parent of 128 gives
    // 64, rounded down.
    return m_parent && m_parent->m_cascadeOpacity ? m_opacity * m_parent->opacityInTree() / kOpaque
                                                  : m_opacity;
}

Node::Activity& Node::activity() {
    if (!m_activity) {
        m_activity = std::make_unique<Activity>();
    }
    return *m_activity;
}

void Node::run(Action action, std::string_view key) {
    if (!action.start) {
        return;
    }
    // A new action replaces one with the same key. An empty key stops nothing, so actions without
    // a key run side by side.
    stopAction(key);
    activity().actions.push_back(std::make_shared<RunningAction>(std::move(action), key));
    if (inScene()) {
        director().m_actions->enlist(*this);
    }
}

void Node::stopAction(std::string_view key) {
    if (m_activity && !key.empty()) {
        for (const auto& action : m_activity->actions) {
            // The action is shared, so the mark tells other holders that it is over even after it
            // has left this list.
            action->ended |= action->key == key;
        }
        std::erase_if(m_activity->actions, [](const auto& action) { return action->ended; });
    }
}

void Node::stopAllActions() {
    if (m_activity) {
        for (const auto& action : std::exchange(m_activity->actions, {})) {
            action->ended = true;
        }
    }
}

bool Node::hasAction(std::string_view key) const {
    return m_activity && std::ranges::any_of(m_activity->actions, [key](const auto& action) {
               return !action->ended && action->key == key;
           });
}

bool Node::hasActions() const {
    return m_activity &&
           std::ranges::any_of(m_activity->actions, [](const auto& action) { return !action->ended; });
}

void Node::after(float seconds, std::function<void()> callback, std::string_view key) {
    keepTimer(scheduler().after(seconds, std::move(callback)), key);
}

void Node::every(float seconds, std::function<void()> callback, std::string_view key) {
    keepTimer(scheduler().every(seconds, std::move(callback)), key);
}

void Node::everyFrame(std::function<void(float)> callback, std::string_view key) {
    keepTimer(scheduler().everyFrame(std::move(callback)), key);
}

void Node::keepTimer(Subscription timer, std::string_view key) {
    cancelTimer(key);
    auto& timers = activity().timers;
    // Spent timers are swept out here; otherwise a node that keeps setting one-shot timers would
    // gather them without end.
    std::erase_if(timers, [](const Activity::Timer& old) { return !old.subscription.active(); });
    timers.push_back({std::string(key), std::move(timer)});
}

void Node::cancelTimer(std::string_view key) {
    if (m_activity && !key.empty()) {
        std::erase_if(m_activity->timers, [key](const Activity::Timer& timer) { return timer.key == key; });
    }
}

void Node::cancelAllTimers() {
    if (m_activity) {
        m_activity->timers.clear();
    }
}

bool Node::hasTimer(std::string_view key) const {
    return m_activity && std::ranges::any_of(m_activity->timers, [key](const Activity::Timer& timer) {
               // A spent timer can stay in the list until the next one is added, so the key alone
               // proves nothing.
               return timer.key == key && timer.subscription.active();
           });
}

void Node::keep(Subscription subscription) {
    auto& kept = activity().kept;
    std::erase_if(kept, [](const Subscription& old) { return !old.active(); });
    kept.push_back(std::move(subscription));
}

// Ends actions, timers and kept subscriptions for the whole branch, this node before its children.
// Touch, key and wheel handlers stay.
void Node::cleanup() {
    stopAllActions();
    cancelAllTimers();
    if (m_activity) {
        m_activity->kept.clear();
    }
    onCleanup();
    for (const Ref<Node>& child : std::vector(m_children)) {
        child->cleanup();
    }
}

void Node::setTouchHandler(TouchHandler handler) {
    // A handler without `began` counts as none and clears the old one.
    activity().touchHandler = handler.began ? std::make_shared<TouchHandler>(std::move(handler)) : nullptr;
}

// Replaces the touch and wheel handlers that the node had.
void Node::swallowTouches() {
    setTouchHandler({.began = [](const Touch&) { return true; }});
    setWheelHandler([](const Wheel&) { return true; });
}

void Node::setKeyHandler(KeyHandler handler) {
    activity().keyHandler = std::move(handler);
}

void Node::setWheelHandler(WheelHandler handler) {
    activity().wheelHandler = std::move(handler);
}

void Node::draw(Renderer&, const DrawState&) {}

void Node::visit(Renderer& renderer, const DrawState& inherited) {
    if (!m_visible) {
        return;
    }
    // The node's opacity takes the place of its colour's alpha here. That alpha is applied further
    // down, to the node's own drawing and not to its children.
    DrawState look{inherited.transform * transform(), inherited.color * m_color.withAlpha(m_opacity)};
    adjustLook(look);
    const Color own = look.color;
    // Without cascading the children may still show, so the walk must go on.
    if (own.a == 0 && m_cascadeOpacity) {
        return;
    }
    // What the node does not cascade is passed on as white or fully opaque, which leaves a child's
    // own look unchanged.
    const DrawState passedOn{look.transform,
                             (m_cascadeColor ? own : kWhite).withAlpha(m_cascadeOpacity ? own.a : kOpaque)};
    const Rect outerClip = renderer.clip();
    if (m_clipping) {
        renderer.setClip(outerClip.intersection(passedOn.transform.apply(Rect::of(m_size))));
    }
    if (!renderer.clip().empty()) {
        // Children with a negative z-order are drawn behind the node, the others in front. Both
        // loops walk the live list, so drawing must not add, remove or reorder children.
        auto child = m_children.begin();
        for (; child != m_children.end() && (*child)->m_zOrder < 0; ++child) {
            (*child)->visit(renderer, passedOn);
        }
        draw(renderer, {passedOn.transform, own * kWhite.withAlpha(m_color.a)});
        for (; child != m_children.end(); ++child) {
            (*child)->visit(renderer, passedOn);
        }
    }
    // Restored for the siblings, which must not inherit this node's clip.
    renderer.setClip(outerClip);
}

} // namespace engine
