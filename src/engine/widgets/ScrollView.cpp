/*
 * Moves a content node along one axis by finger, wheel, glide or fling. Touch handlers record the
 * drag, and `step`, run each frame while the view is in the scene, measures the finger's speed,
 * advances a glide or lets the content coast. Position changes end in `moveTo`, which notifies the
 * subclass and the scroll callback. Offsets are the content's position: a vertical view starts at
 * its lowest offset and scrolls towards 0, a horizontal one starts at 0 and scrolls into negative
 * values.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/input/Input.h"
#include "engine/scene/Scheduler.h"

#include <limits>

namespace engine {
namespace {

constexpr float kDragThreshold = 10;
constexpr float kWheelNotch = 120;
/// A finger that stays put for this many steps flings nothing.
constexpr int kRestSteps = 5;
/// Past an end, the content follows the finger by this share, and a fling keeps this share of its speed.
constexpr float kOverscrollGrip = 0.4f;
/// The share of the remaining way that gliding and springing back cover in a step.
constexpr float kApproach = 0.2f;
/// Units, or units a step, too few to see.
constexpr float kNegligible = 0.5f;
/// A touch on content that moves faster than this, in units a step, only stops it.
constexpr float kCatchSpeed = 4;

// From 0 to 100 it goes to 20, then 36. Within half a unit it returns the target itself, so
// callers can test for arrival with `==`.
float approach(float position, float target) {
    return std::abs(target - position) < kNegligible ? target : mix(position, target, kApproach);
}

} // namespace

ScrollView::ScrollView(Size size, Axis axis)
    : Node(size), m_axis(axis), m_content(add<Node>(size)), m_sensor(add<Node>()) {
    // The sensor lies in front of the items and does not swallow, so it can follow a touch that an
    // item also handles.
    m_sensor->setZOrder(std::numeric_limits<int>::max());
    setClipping(true);
    listen();
}

void ScrollView::setContentSize(Size size) {
    m_content->setSize(size);
    // The qualified call bypasses overrides: `ListView::onResize` arranges its items, which calls
    // this method again and would never end.
    ScrollView::onResize();
}

Vec2 ScrollView::minOffset() const {
    // A view 300 high with content of 1000 ranges from -700 to 0. Content of 200 gives 100 for
    // both limits, which pins it to the top.
    return along(component({std::min(width() - m_content->width(), 0.0f), startPosition()}));
}

Vec2 ScrollView::maxOffset() const {
    return along(std::max(startPosition(), 0.0f));
}

void ScrollView::setOffset(Vec2 offset) {
    halt();
    moveTo(limited(component(offset)));
}

void ScrollView::glideTo(Vec2 offset) {
    halt();
    m_glideTarget = limited(component(offset));
}

void ScrollView::jumpToPercent(float percent) {
    // The far end is the highest offset when vertical and the lowest when horizontal.
    const Vec2 end = m_axis == Axis::Vertical ? maxOffset() : minOffset();
    setOffset(mix(along(m_start), end, percent / 100));
}

void ScrollView::clearTouchRecord() {
    m_lastTouchEnd = {};
    m_lastMove = 0;
}

void ScrollView::onEnter() {
    m_stepping = scheduler().everyFrame([this](float) { step(); });
}

void ScrollView::onExit() {
    m_stepping.cancel();
    // Forgetting the touch keeps a view that enters again from waiting for its end and refusing
    // new ones.
    m_touchId.reset();
    m_pressId.reset();
    m_dragging = false;
    halt();
}

void ScrollView::onResize() {
    // Keeps the distance from the start: at -600 with the start at -700, growth to a start of -900
    // gives -800. `m_start` must still hold the old start here.
    const float position = component(offset()) - m_start + startPosition();
    m_start = startPosition();
    m_glideTarget.reset();
    moveTo(m_dragging ? position : limited(position));
}

float ScrollView::component(Vec2 vector) const {
    return m_axis == Axis::Vertical ? vector.y : vector.x;
}

Vec2 ScrollView::along(float distance) const {
    return m_axis == Axis::Vertical ? Vec2{0, distance} : Vec2{distance, 0};
}

float ScrollView::limited(float position) const {
    return std::clamp(position, component(minOffset()), component(maxOffset()));
}

float ScrollView::startPosition() const {
    return component({0, height() - m_content->height()});
}

void ScrollView::listen() {
    m_sensor->setTouchHandler({
        .began = [this](const Touch& touch) { return beginTouch(touch); },
        .moved = [this](const Touch& touch) { moveTouch(touch); },
        .ended = [this](const Touch& touch) { endTouch(touch); },
        .cancelled = [this](const Touch& touch) { endTouch(touch); },
        .swallows = false,
    });
    const auto release = [this](const Touch& touch, bool lifted) {
        if (m_pressId == touch.id) {
            m_pressId.reset();
            // A release counts as a tap only if lifted within 20 units of where the touch began.
            onRelease(lifted && (touch.position - touch.start).length() <= 2 * kDragThreshold);
        }
    };
    setTouchHandler({
        .began =
            [this](const Touch& touch) {
                // A press is reported only for the touch that the sensor's handler has already
                // taken.
                if (m_touchId == touch.id) {
                    m_pressId = touch.id;
                    onPress(touch.position);
                }
                return hitTest(touch.position);
            },
        .ended = [release](const Touch& touch) { release(touch, true); },
        .cancelled = [release](const Touch& touch) { release(touch, false); },
    });
    m_sensor->setWheelHandler([this](const Wheel& wheel) { return turnWheel(wheel); });
}

bool ScrollView::beginTouch(const Touch& touch) {
    if (m_touchId || !hitTest(touch.position)) {
        return false;
    }
    m_touchId = touch.id;
    // The speed must be read before `halt` clears it.
    m_dragging = std::abs(m_velocity) > kCatchSpeed;
    m_movedThisStep = 0;
    m_lastMove = 0;
    halt();
    if (m_dragging) {
        input().capture(touch.id, *m_sensor);
    }
    return true;
}

void ScrollView::moveTouch(const Touch& touch) {
    // Until the drag starts, distance is taken from the first contact, so content catches up with
    // the finger once the threshold is passed.
    const Vec2 from = m_dragging ? touch.previous : touch.start;
    const float distance = component(toLocal(touch.position) - toLocal(from));
    if (!m_dragging) {
        if (std::abs(distance) <= kDragThreshold) {
            return;
        }
        m_dragging = true;
        input().capture(touch.id, *m_sensor);
    }
    // Several moves may fall into one step, so they are summed. The catch-up distance is left out,
    // or it would inflate the fling.
    m_movedThisStep += component(toLocal(touch.position) - toLocal(touch.previous));

    // Undo the grip, move as the finger did, and apply it again: dragging back then retraces the way out.
    const float position = component(offset());
    const float wanted = limited(position) + (position - limited(position)) / kOverscrollGrip + distance;
    // With the end at 0 and content at 20, the finger is at 50; 10 more makes 60, shown as 24.
    // Without bouncing the grip is 0 and content stops at the end.
    moveTo(mix(limited(wanted), wanted, m_bounces ? kOverscrollGrip : 0));
}

void ScrollView::endTouch(const Touch& touch) {
    // Counts movement since the last step, which would otherwise be missing from the fling's
    // speed.
    if (m_movedThisStep != 0) {
        measureDrag();
    }
    m_velocity = m_lastMove;
    m_lastTouchEnd = touch.position;
    m_touchId.reset();
    m_dragging = false;
}

bool ScrollView::turnWheel(const Wheel& wheel) {
    if (!hitTest(wheel.position)) {
        return false;
    }
    if (!m_touchId) {
        const float distance = component({wheel.notches.y - wheel.notches.x, -wheel.notches.y}) * kWheelNotch;
        // A turn during a glide adds to its target, so quick notches add up.
        glideTo(along(m_glideTarget.value_or(component(offset())) + distance));
    }
    return true;
}

void ScrollView::step() {
    if (m_touchId) {
        measureDrag();
    } else if (m_glideTarget) {
        const float position = approach(component(offset()), *m_glideTarget);
        if (position == m_glideTarget) {
            // Cleared before `moveTo`, whose callback may start another glide.
            m_glideTarget.reset();
        }
        moveTo(position);
    } else {
        coast();
    }
}

void ScrollView::measureDrag() {
    if (m_movedThisStep != 0) {
        m_lastMove = std::exchange(m_movedThisStep, 0);
        m_restingSteps = 0;
    } else if (++m_restingSteps >= kRestSteps) {
        m_lastMove = 0;
    }
}

void ScrollView::coast() {
    const float position = component(offset());
    const bool inside = position == limited(position);
    if (std::abs(m_velocity) >= kNegligible) {
        // Past an end, a speed of 10 falls to 4, 1.6, 0.64 and 0.256; then the spring back takes
        // over.
        m_velocity *= inside ? kFriction : kOverscrollGrip;
        moveTo(m_bounces ? position + m_velocity : limited(position + m_velocity));
    } else if (!inside) {
        moveTo(approach(position, limited(position)));
    }
}

void ScrollView::halt() {
    m_velocity = 0;
    m_glideTarget.reset();
}

void ScrollView::moveTo(float position) {
    // Compared before the position is set. `onViewChanged` runs even without movement, since a
    // resize also changes what is in view.
    const bool moved = along(position) != offset();
    m_content->setPosition(along(position));
    onViewChanged();
    if (const auto onScroll = m_onScroll; onScroll && moved) {
        onScroll();
    }
}

} // namespace engine
