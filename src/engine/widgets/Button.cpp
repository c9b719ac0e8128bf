/*
 * Turns touches into a press look and callbacks. `begin` claims one touch, moves toggle the
 * pressed state as the finger leaves and returns, and `finish` ends it, with a click if it was
 * lifted on the button. The look is computed from the director's step count at draw time, so no
 * per-frame update runs.
 */
#include "engine/widgets/Button.h"

#include "engine/scene/Director.h"
#include "engine/scene/Label.h"

namespace engine {
namespace {

constexpr float kPressSteps = 4;
constexpr Color kDisabledTint{kOpaque, kOpaque, kOpaque, 140};

} // namespace

Button::Button() {
    setSwallowsTouches(true);
}

Button::Button(std::string_view picture) : Button() {
    setPicture(picture);
}

void Button::setSwallowsTouches(bool swallows) {
    // The swallow flag is part of the handler, so changing it installs the whole handler again.
    setTouchHandler({
        .began = [this](const Touch& touch) { return begin(touch); },
        .moved =
            [this](const Touch& touch) {
                setPressed(accepts(touch.position));
                report(TouchPhase::Moved);
            },
        .ended =
            [this](const Touch& touch) {
                finish(accepts(touch.position) ? TouchPhase::Ended : TouchPhase::Cancelled);
            },
        .cancelled = [this](const Touch&) { finish(TouchPhase::Cancelled); },
        .swallows = swallows,
    });
}

Label* Button::title() const {
    for (const Ref<Node>& child : children()) {
        if (Label* const label = child.as<Label>()) {
            return label;
        }
    }
    return nullptr;
}

void Button::setTitle(std::string_view text) {
    if (Label* const label = title()) {
        label->setText(text);
    } else {
        add<Label>(text)->setPosition(size().center());
    }
}

void Button::onExit() {
    // A button that leaves the scene forgets its touch, so a later `finish` does nothing, and it
    // comes back unpressed.
    m_touchId.reset();
    m_pressed = false;
    m_depthAtChange = 0;
}

void Button::adjustLook(DrawState& state) const {
    const float zoom = 1 + m_pressZoom * pressDepth();
    // The offset keeps the centre in place: at width 100 and zoom 0.95, 50 * 0.95 + 2.5 is 50
    // again.
    state.transform = state.transform * Transform{{zoom, 0}, {0, zoom}, size().center() * (1 - zoom)};
    if (!m_enabled) {
        state.color = state.color * kDisabledTint;
    }
}

void Button::draw(Renderer& renderer, const DrawState& state) {
    if (m_sliced) {
        NineSlice::draw(renderer, state);
    } else {
        Sprite::draw(renderer, state); // NOLINT(bugprone-parent-virtual-call)
    }
}

bool Button::accepts(Vec2 point) const {
    // With a reach of 10, a box of 100 by 40 takes hits from -10 to 110 across and from -10 to 50
    // upwards.
    const Rect area{-m_reach, -m_reach, width() + 2 * m_reach, height() + 2 * m_reach};
    return m_enabled && m_touchEnabled && visibleInTree() && area.contains(toLocal(point)) &&
           !isClippedAt(point);
}

bool Button::begin(const Touch& touch) {
    // One finger at a time: a second touch is refused while the first is held.
    if (m_touchId || !accepts(touch.position)) {
        return false;
    }
    m_touchId = touch.id;
    setPressed(true);
    report(TouchPhase::Began);
    return true;
}

void Button::finish(TouchPhase phase) {
    // Clearing the id first makes a second finish, such as one caused from a callback, return
    // here.
    if (!std::exchange(m_touchId, std::nullopt)) {
        return;
    }
    // `onTouch` may remove the button, and `m_onClick` is still read after it.
    const Ref<Button> keepAlive(this);
    setPressed(false);
    report(phase);
    if (const auto onClick = m_onClick; onClick && phase == TouchPhase::Ended) {
        onClick();
    }
}

void Button::report(TouchPhase phase) {
    // A copy, since the callback may replace itself.
    if (const auto onTouch = m_onTouch) {
        onTouch(phase);
    }
}

void Button::setPressed(bool pressed) {
    if (pressed != m_pressed) {
        // `pressDepth` reads the old step and state, so it must run before both are overwritten. A
        // release halfway then starts from the depth reached.
        m_depthAtChange = pressDepth();
        m_stepAtChange = director().stepCount();
        m_pressed = pressed;
    }
}

// Worked out from the clock rather than by an action, which a handler could stop halfway.
float Button::pressDepth() const {
    // The added 1 shows a change in the very step it happens: a press gives depth 0.25 at once and
    // 1 three steps later.
    const float travel = static_cast<float>(director().stepCount() - m_stepAtChange + 1) / kPressSteps;
    return std::clamp(m_depthAtChange + (m_pressed ? travel : -travel), 0.0f, 1.0f);
}

} // namespace engine
