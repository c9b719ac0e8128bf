#pragma once

#include "engine/actions/Action.h"
#include "engine/input/Events.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Subscription.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Renderer;

/// Whether a removal also ends the actions, timers and kept subscriptions of the node and all below it.
enum class Cleanup { Yes, No };

/// Where and how a node is drawn, given all its ancestors.
struct DrawState {
    Transform transform; ///< From the node's space to pixels.
    Color color;         ///< Its tint, with its opacity as alpha.
};

/// An element of the scene tree; a plain one draws nothing and serves as a layer or a group.
/// Its own space has the origin at the bottom left of its box. Made by `make<T>(...)`.
/// A tree that is in no scene and has no timers may be built on any thread.
class Node : public RefCounted {
public:
    static constexpr int kNoTag = -1;

    Node();
    explicit Node(Size size);
    ~Node() override;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // The tree

    Node* parent() const { return m_parent; }
    /// Back to front: by z order, then by arrival. Walk a copy if the walk may add or remove children.
    const std::vector<Ref<Node>>& children() const { return m_children; }

    /// Adds a child, taking it from its former parent without clean-up. Null is ignored.
    void addChild(Ref<Node> child);
    void addChild(Ref<Node> child, int zOrder);
    void addChild(Ref<Node> child, int zOrder, int tag);

    /// Makes a child and adds it.
    template <typename T, typename... Arguments>
    T* add(Arguments&&... arguments) {
        const Ref<T> child = make<T>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }

    /// A removed node lives at least to the end of the step.
    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);
    /// Removes the children of this moment; those that exit handlers add meanwhile stay.
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);

    /// The first direct child with that tag or name, or null.
    Node* childByTag(int tag) const;
    Node* childByName(std::string_view name) const;

    /// The first node of that name, depth first and starting with this one, or null.
    Node* find(std::string_view name);

    template <typename T>
    T* find(std::string_view name) {
        return dynamic_cast<T*>(find(name));
    }

    /// Children with a negative z order are drawn behind their parent.
    int zOrder() const { return m_zOrder; }
    void setZOrder(int zOrder);

    /// True from just before `onEnter` until just after `onExit`.
    bool inScene() const { return m_presence != Presence::Outside; }

    // Geometry

    /// Where the anchor lies in the parent's space.
    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position) { m_position = position; }
    float x() const { return m_position.x; }
    float y() const { return m_position.y; }
    void setX(float x) { m_position.x = x; }
    void setY(float y) { m_position.y = y; }

    /// The point that is positioned, scaled and turned about, in shares of the size.
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }

    /// The box before scaling.
    Size size() const { return m_size; }
    float width() const { return m_size.width; }
    float height() const { return m_size.height; }
    void setSize(Size size);

    Vec2 scale() const { return m_scale; }
    void setScale(Vec2 scale) { m_scale = scale; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScaleX(float scale) { m_scale.x = scale; }
    void setScaleY(float scale) { m_scale.y = scale; }

    /// Degrees, clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }

    /// From this node's space to its parent's, and to the screen's.
    Transform transform() const;
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 local) const;
    /// A node scaled to nothing maps every point to far outside its box.
    Vec2 toLocal(Vec2 world) const;

    /// The upright box around the node in its parent's space, and on the screen.
    Rect boundingBox() const;
    Rect worldBox() const;

    /// Whether a screen point lies in the box, and is not cut off by a clipping ancestor.
    bool hitTest(Vec2 world) const;
    bool isClippedAt(Vec2 world) const;

    // Appearance

    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// Whether this node and all its ancestors are visible.
    bool visibleInTree() const;
    /// Whether this node and its ancestors below `ancestor` are visible; false when it is not below it.
    bool visibleBelow(const Node& ancestor) const;

    /// Tints what the node draws; the alpha multiplies its opacity but never reaches its children.
    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    /// Off by default.
    void setCascadeColor(bool cascade) { m_cascadeColor = cascade; }

    /// From 0 to `kOpaque`.
    int opacity() const { return m_opacity; }
    void setOpacity(int opacity) { m_opacity = std::clamp(opacity, 0, kOpaque); }
    /// On by default.
    void setCascadeOpacity(bool cascade) { m_cascadeOpacity = cascade; }
    /// The opacity after that of the ancestors has cascaded.
    int opacityInTree() const;

    /// Cuts the node and all below it to the upright box around it.
    bool clipping() const { return m_clipping; }
    void setClipping(bool clipping) { m_clipping = clipping; }

    // Actions advance only while the node is in the scene. A key replaces the action that had it.

    void run(Action action, std::string_view key = {});
    void stopAction(std::string_view key);
    void stopAllActions();
    bool hasAction(std::string_view key) const;
    bool hasActions() const;

    // Timers fire whether or not the node is in the scene. A key replaces the timer that had it.

    void after(float seconds, std::function<void()> callback, std::string_view key = {});
    void every(float seconds, std::function<void()> callback, std::string_view key = {});
    void everyFrame(std::function<void(float)> callback, std::string_view key = {});
    void cancelTimer(std::string_view key);
    void cancelAllTimers();
    bool hasTimer(std::string_view key) const;

    /// Holds a subscription until the node is cleaned up or destroyed.
    void keep(Subscription subscription);

    /// Ends the actions, timers and kept subscriptions of this node and all below it.
    void cleanup();

    // Input reaches the nodes of the scene front to back. Handlers survive clean-up; an empty one unsets.

    /// Offered every new touch, wherever it lands, while the node is visible in the tree.
    void setTouchHandler(TouchHandler handler);
    /// Keeps every touch, and the wheel, from what lies behind this node.
    void swallowTouches();
    /// Told of every released key, even while hidden.
    void setKeyHandler(KeyHandler handler);
    /// Offered every turn of the wheel while the node is visible in the tree.
    void setWheelHandler(WheelHandler handler);

protected:
    /// Called on joining the scene, before the children's; and on leaving it, after the children's.
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onCleanup() {}
    virtual void onResize() {}

    /// Changes how this node and all below it are drawn, without moving them or changing what is hit.
    virtual void adjustLook(DrawState& /*state*/) const {}
    /// Draws this node alone. Frames may go undrawn, so nothing but the picture may depend on it.
    virtual void draw(Renderer& renderer, const DrawState& state);

private:
    friend class ActionRunner;
    friend class Director;
    friend class Input;
    friend class Renderer;

    enum class Presence { Outside, Inside, Leaving };
    struct Activity;

    Activity& activity();
    void keepTimer(Subscription timer, std::string_view key);
    void insertChild(Ref<Node> child);
    void enter();
    void exit();
    void visit(Renderer& renderer, const DrawState& inherited);

    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Size m_size;
    float m_rotation = 0;
    Color m_color;
    int m_opacity = kOpaque;
    int m_zOrder = 0;
    int m_tag = kNoTag;
    Presence m_presence = Presence::Outside;
    bool m_visible = true;
    bool m_cascadeColor = false;
    bool m_cascadeOpacity = true;
    bool m_clipping = false;
    std::string m_name;
    std::unique_ptr<Activity> m_activity; ///< Made on first use: most nodes only stand there.
};

} // namespace engine
