#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace engine {

enum class Axis { Vertical, Horizontal };

/// A window on a larger content, which a drag or the wheel moves along one axis. A drag that begins on a
/// button cancels the button's touch.
///
/// The offset is the place of the content's bottom left corner. A vertical view therefore shows the top of
/// its content at `minOffset()` and the bottom at `maxOffset()`; content that fits stays at the top.
class ScrollView : public Node {
public:
    /// The share of its speed that a flung content keeps from one step to the next.
    static constexpr float kFriction = 0.95f;

    explicit ScrollView(Size size = {}, Axis axis = Axis::Vertical);

    Axis axis() const { return m_axis; }

    /// The parent of what scrolls.
    Node& content() const { return *m_content; }
    /// Keeps the distance from the top, or from the left.
    void setContentSize(Size size);

    Vec2 offset() const { return m_content->position(); }
    Vec2 minOffset() const;
    Vec2 maxOffset() const;

    /// Each stays within the limits and ends any other movement. 0 percent is the top, or the left.
    void setOffset(Vec2 offset);
    void glideTo(Vec2 offset);
    void jumpToPercent(float percent);

    /// Whether the content may be pulled past its ends, and springs back; it may by default.
    void setBounces(bool bounces) { m_bounces = bounces; }

    /// Called after every change of the offset.
    void onScroll(std::function<void()> callback) { m_onScroll = std::move(callback); }

    bool dragging() const { return m_dragging; }

    /// The screen point where the last touch ended; (0, 0) before any, and after `clearTouchRecord`.
    Vec2 lastTouchEnd() const { return m_lastTouchEnd; }
    /// How far the finger went in the last step in which it moved: the speed that a fling starts with. It is
    /// nothing once the finger has come to rest.
    Vec2 lastScrollDistance() const { return along(m_lastMove); }
    void clearTouchRecord();

protected:
    void onEnter() override;
    void onExit() override;
    void onResize() override;

    /// Called when another part of the content has come into view, before the scroll callback.
    virtual void onViewChanged() {}

    /// A touch that nothing in the content swallowed: it began, and then was lifted in place or not.
    virtual void onPress(Vec2 /*world*/) {}
    virtual void onRelease(bool /*tapped*/) {}

private:
    float component(Vec2 vector) const;
    Vec2 along(float distance) const;
    float limited(float position) const;
    float startPosition() const;

    void listen();
    bool beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void endTouch(const Touch& touch);
    bool turnWheel(const Wheel& wheel);

    void step();
    void measureDrag();
    void coast();
    void halt();
    void moveTo(float position);

    Axis m_axis;
    Ref<Node> m_content;
    Ref<Node> m_sensor; ///< Lies in front of the content, to see the touches that buttons swallow.
    std::function<void()> m_onScroll;
    Subscription m_stepping;

    std::optional<int> m_touchId;
    std::optional<int> m_pressId;
    std::optional<float> m_glideTarget;
    Vec2 m_lastTouchEnd;
    float m_start = 0; ///< The position that shows the top, or the left, at the present sizes.
    float m_velocity = 0;
    float m_movedThisStep = 0;
    float m_lastMove = 0;
    int m_restingSteps = 0;
    bool m_dragging = false;
    bool m_bounces = true;
};

} // namespace engine
