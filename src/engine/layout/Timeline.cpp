/*
 * Plays the tracks of a layout's timeline on a tree of nodes. The constructor ties each track to
 * its node, and start() runs an endless action on the root that keeps calling advance(), which
 * moves the position, shows the pose, raises the events passed and ends or repeats the pass.
 * Callbacks may stop, restart or release the timeline on the way, so m_run changes with each start
 * and stop, and methods that could lose the last reference hold one of their own. Targets are held
 * weakly, and those that are gone are skipped.
 */
#include "engine/layout/Timeline.h"

#include "engine/io/Log.h"
#include "engine/io/Text.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/NodeFactory.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Progress.h"

#include <deque>
#include <limits>

namespace engine {
namespace {

/// Absorbs the rounding of seconds into frames.
constexpr double kFrameTolerance = 1e-3;

// Searches depth first. A nested layout can itself be the match, but its insides are not entered;
// it goes into `includes` for the caller to search later.
Node* findOutsideIncludes(Node& parent, std::string_view name, std::deque<Node*>& includes) {
    for (const Ref<Node>& child : parent.children()) {
        if (child->name() == name) {
            return child;
        }
        if (dynamic_cast<Layout*>(child.get())) {
            includes.push_back(child);
        } else if (Node* const found = findOutsideIncludes(*child, name, includes)) {
            return found;
        }
    }
    return nullptr;
}

/// Prefers the nodes of the root's own file to those of its includes.
Node* findByName(Node& root, std::string_view name) {
    // The list grows during the loop: first the root, then the layouts inside it, then those
    // inside them, so a match in a shallower file wins.
    for (std::deque<Node*> layouts{&root}; !layouts.empty(); layouts.pop_front()) {
        if (Node* const found = findOutsideIncludes(*layouts.front(), name, layouts)) {
            return found;
        }
    }
    // The root comes last, so a node below it with the same name is preferred.
    return root.name() == name ? &root : nullptr;
}

// Each name may lie at any depth below the one before: "menu/title" finds "menu" anywhere, then
// "title" anywhere in it. Empty names stay where they are, and a name that is not found makes the
// whole result null.
Node* findTarget(Node& root, std::string_view path) {
    Node* node = &root;
    for (const std::string& name : split(path, '/')) {
        node = node && !name.empty() ? findByName(*node, name) : node;
    }
    return node;
}

// The constructor checks this once, so that the reference casts in Binding::show() cannot throw.
bool canShow(Node& node, Property property) {
    return (property != Property::Percent || dynamic_cast<Progress*>(&node)) &&
           (property != Property::Image || dynamic_cast<Sprite*>(&node));
}

/// The two keys around a position, and how far the way between them has been gone.
struct Between {
    const Keyframe& from;
    const Keyframe& to;
    float progress = 0;

    Vec2 value(Size space = {}) const {
        const Vec2 start = from.value.point(space);
        return start + (to.value.point(space) - start) * progress;
    }
};

// A key counts as reached on its own frame. Before the first key and after the last, that key
// holds, as does the earlier one when the next has no ease. With keys at 10 and 20, position 15
// puts 5 / 10 = 0.5 into the ease; the divisor is above 0, as the next key lies beyond the
// position. Needs at least one key.
Between locate(const std::vector<Keyframe>& keys, double position) {
    const auto next = std::ranges::upper_bound(keys, position, {}, &Keyframe::frame);
    const Keyframe& from = next == keys.begin() ? *next : *std::prev(next);
    if (next == keys.begin() || next == keys.end() || !next->ease) {
        return {from, from};
    }
    return {from, *next,
            ease(*next->ease, static_cast<float>(position - from.frame) / (next->frame - from.frame))};
}

} // namespace

/// A track, its node, and the laid-out pose that relative tracks start from. The pose comes from the file
/// where possible, since another timeline may have left the node anywhere.
struct Timeline::Binding {
    Binding(const Track& track, Node& node) : track(&track), target(&node) {
        const NodeSpec* const spec = Layout::specOf(node);
        scale = spec ? spec->scale : node.scale();
        opacity = spec ? spec->opacity : node.opacity();
        keepsSize = spec && spec->size;
        // A list places its items itself.
        const Node* const holder = node.parent() ? node.parent()->parent() : nullptr;
        // The position taken from the node becomes plain units, without a share, so a later change
        // of the parent's size does not alter it.
        at = spec && !dynamic_cast<const ListView*>(holder) ? spec->at : Lengths{.units = node.position()};
    }

    void show(Node& node, const Between& keys) const;
    void showPicture(Sprite& sprite, const std::string& picture) const;

    // Points into the TimelineSpec, which the timeline shares and so keeps alive.
    const Track* track;
    WeakRef<Node> target;
    Lengths at;
    Vec2 scale;
    int opacity;
    bool keepsSize;
};

void Timeline::Binding::show(Node& node, const Between& keys) const {
    // Looked up on each showing, so keys with shares follow a parent that changes size.
    const Size space = node.parent() ? node.parent()->size() : director().visibleSize();
    const Vec2 value = keys.value(space);
    switch (track->property) {
    case Property::At:
        return node.setPosition(value);
    // Move, Zoom and Fade build on the stored pose and not on the node's present state, so
    // repeated showings do not add up. A Zoom of 2 on a laid-out scale of 0.5 always gives 1.
    case Property::Move:
        return node.setPosition(at.point(space) + value);
    case Property::Scale:
        return node.setScale(value);
    case Property::Zoom:
        return node.setScale({scale.x * value.x, scale.y * value.y});
    case Property::Opacity:
        return node.setOpacity(static_cast<int>(std::lround(value.x * kOpaque)));
    case Property::Fade:
        return node.setOpacity(static_cast<int>(std::lround(value.x * opacity)));
    case Property::Rotation:
        return node.setRotation(value.x);
    case Property::Color:
        // An ease may overshoot, which suits positions but would take the mix beyond its two
        // colours.
        return node.setColor(mix(keys.from.color, keys.to.color, std::clamp(keys.progress, 0.0f, 1.0f)));
    case Property::Size:
        return resize(node, {value.x, value.y});
    case Property::Percent:
        return dynamic_cast<Progress&>(node).setPercent(value.x);
    case Property::Visible:
        return node.setVisible(value.x != 0);
    case Property::Image:
        return showPicture(dynamic_cast<Sprite&>(node), keys.from.picture);
    }
}

void Timeline::Binding::showPicture(Sprite& sprite, const std::string& picture) const {
    // Called for each shown frame, so an unchanged picture is left alone. The size is read before
    // the swap because one given in the file has to outlast the new picture.
    if (sprite.picture() != picture) {
        const Size size = sprite.size();
        sprite.setPicture(picture);
        sprite.setSize(keepsSize ? size : sprite.size());
    }
}

// Targets are looked up only here, so nodes added to the tree later are not found. A track without
// a fitting target is reported and left out while the others still play. The timeline's address in
// the action key keeps several timelines on one root from stopping each other.
Timeline::Timeline(std::shared_ptr<const TimelineSpec> spec, Node& root)
    : m_spec(std::move(spec)), m_root(&root), m_actionKey(format("timeline %p", static_cast<void*>(this))) {
    for (const Track& track : m_spec->tracks) {
        Node* const node = findTarget(root, track.target);
        if (node && canShow(*node, track.property)) {
            m_bindings.emplace_back(track, *node);
        } else {
            log::badContent("timeline", m_spec->file,
                            (node ? "wrong kind of target \"" : "unknown target \"") + track.target + '"');
        }
    }
}

// Defined here because destroying the bindings needs the complete Binding.
Timeline::~Timeline() = default;

void Timeline::play(Callback done) {
    play(0, lastFrame(), std::move(done));
}

void Timeline::play(int first, int last, Callback done) {
    start({first, last}, false, std::move(done));
}

void Timeline::play(std::string_view animation, Callback done) {
    start(rangeOf(animation), false, std::move(done));
}

void Timeline::loop() {
    loop(0, lastFrame());
}

void Timeline::loop(int first, int last) {
    start({first, last}, true, {});
}

void Timeline::loop(std::string_view animation) {
    start(rangeOf(animation), true, {});
}

void Timeline::hold(int frame) {
    scrub(static_cast<float>(checked(frame)));
}

void Timeline::scrub(float frame) {
    const Ref<Timeline> keepAlive(this);
    stop();
    // Limits the position without a report: with a last frame of 60, 75 becomes 60 and -3 becomes
    // 0. No events are raised.
    m_position = frame > 0 ? std::min<double>(frame, lastFrame()) : 0;
    show();
}

void Timeline::stop() {
    // The running action holds a reference to the timeline, which may be the last one.
    const Ref<Timeline> keepAlive(this);
    ++m_run;
    // Dropped without being called, since the pass was not played to its end.
    m_done = {};
    if (Node* const root = m_root.get()) {
        root->stopAction(m_actionKey);
    }
}

bool Timeline::playing() const {
    return m_root && m_root.get()->hasAction(m_actionKey);
}

int Timeline::frame() const {
    // A position of 29.9995 counts as frame 30, not 29.
    return static_cast<int>(m_position + kFrameTolerance);
}

int Timeline::lastFrame() const {
    return m_spec->lastFrame;
}

bool Timeline::hasAnimation(std::string_view animation) const {
    return m_spec->animations.contains(animation);
}

// An unknown animation still ends, since the game may be waiting for that.
FrameRange Timeline::rangeOf(std::string_view animation) const {
    const auto found = m_spec->animations.find(animation);
    if (found == m_spec->animations.end()) {
        log::badContent("timeline", m_spec->file, "unknown animation \"" + std::string(animation) + '"');
        // A range of one frame keeps the present pose and ends on the first advance.
        return {frame(), frame()};
    }
    return found->second;
}

int Timeline::checked(int frame) const {
    if (frame < 0 || frame > lastFrame()) {
        log::badContent("timeline", m_spec->file, format("frame %d is outside 0 to %d", frame, lastFrame()));
    }
    return std::clamp(frame, 0, lastFrame());
}

void Timeline::start(FrameRange range, bool loops, Callback done) {
    ++m_run;
    m_first = checked(range.first);
    // A range that runs backwards shrinks to its first frame.
    m_last = std::max(checked(range.last), m_first);
    // Events on the first frame are still due, and the first advance raises them.
    m_position = m_nextEventFrame = m_first;
    m_loops = loops;
    m_done = std::move(done);
    show();

    const auto begin = [self = Ref<Timeline>(this)](Node&) -> Action::Playback {
        // The action passes the time since its beginning, so the step is the difference from the
        // last call: 0.5 and then 0.75 seconds advance by 0.25. Holding `self` keeps the timeline
        // alive while it plays.
        return [self, before = 0.0](double seconds) mutable {
            self->advance((seconds - std::exchange(before, seconds)) * kStepsPerSecond);
        };
    };
    if (Node* const root = m_root.get()) {
        root->run({std::numeric_limits<double>::infinity(), begin}, m_actionKey);
    }
}

void Timeline::advance(double steps) {
    const Ref<Timeline> keepAlive(this);
    const double reached = m_position + std::round(steps) * m_speed;
    const bool ends = reached + kFrameTolerance >= m_last;
    m_position = ends ? m_last : reached;
    show();
    // raiseEvents() stands first so that it runs on every advance, not just at the end. The pose
    // is already shown by then, so callbacks see the nodes in place.
    if (!raiseEvents() || !ends) {
        return;
    }
    if (m_loops) {
        // Carries the overshoot into the next pass: with a range of 0 to 60, reaching 61.5
        // continues at 1.5. The divisor of at least 1 avoids a division by 0 for a range of one
        // frame, and the next line then keeps the position within it.
        m_position = m_first + std::fmod(std::max(reached - m_last, 0.0), std::max(m_last - m_first, 1));
        m_position = std::min<double>(m_position, m_last);
        m_nextEventFrame = m_first;
    }
    finishPass();
}

/// False when a callback has stopped the timeline, or played something else.
bool Timeline::raiseEvents() {
    const unsigned run = m_run;
    const auto end = m_spec->events.upper_bound(frame());
    // Moved on before any callback runs. Frames that were jumped over still count: if 10 was next
    // and the frame is now 12, the events of 10, 11 and 12 are raised and 13 is next.
    const int from = std::exchange(m_nextEventFrame, frame() + 1);
    for (auto event = m_spec->events.lower_bound(from); event != end; ++event) {
        // Copied, so that a callback which sets another handler does not destroy the one being
        // run.
        if (const auto onEvent = m_onEvent) {
            onEvent(event->second);
        }
        if (run != m_run || !playing()) {
            return false;
        }
    }
    return true;
}

void Timeline::finishPass() {
    // Copied before stop() clears m_done. Stopping comes before the calls, so that a callback can
    // start the timeline again without having that undone.
    const std::array callbacks = {m_done, m_onLastFrame};
    if (!m_loops) {
        stop();
    }
    for (const Callback& callback : callbacks) {
        if (callback) {
            callback();
        }
    }
}

void Timeline::show() {
    for (const Binding& binding : m_bindings) {
        if (Node* const node = binding.target.get()) {
            binding.show(*node, locate(binding.track->keys, m_position));
        }
    }
}

// Plays one file's timeline on any tree that has nodes of the names it targets. The result is null
// when the file cannot be read, and otherwise stands still until it is told to play.
Ref<Timeline> attachTimeline(std::string_view file, Node& root) {
    const auto spec = director().layouts().spec(file);
    return spec ? make<Timeline>(spec->timeline, root) : nullptr;
}

} // namespace engine
