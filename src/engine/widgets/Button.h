#pragma once

#include "engine/scene/NineSlice.h"

#include <cstdint>
#include <optional>

namespace engine {

class Label;

/// How a touch on a button is going. `Ended` is a click; `Cancelled` is a touch that was lifted outside the
/// button or taken away, by a list that began to scroll for one.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A box that can be clicked. Its face is its picture, if it has one; its title and icon are children.
class Button : public NineSlice {
public:
    static constexpr float kDefaultPressZoom = -0.05f;

    Button();
    explicit Button(std::string_view picture);

    /// Whether the face keeps its corners, as a `NineSlice` does, or is stretched whole.
    void setSliced(bool sliced) { m_sliced = sliced; }

    /// Each replaces the former callback. A callback may remove the button.
    void onClick(std::function<void()> callback) { m_onClick = std::move(callback); }
    void onTouch(std::function<void(TouchPhase)> callback) { m_onTouch = std::move(callback); }

    /// A disabled button is drawn faint and takes no touches.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    /// Turns touches off without changing the look.
    bool touchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }

    /// Whether its touches are kept from what lies behind it; they are by default.
    void setSwallowsTouches(bool swallows);
    /// The share by which it grows while pressed; a negative one shrinks it. Its scale is left alone.
    void setPressZoom(float zoom) { m_pressZoom = zoom; }
    /// The units around its box that count as a hit too.
    void setReach(float reach) { m_reach = reach; }

    bool pressed() const { return m_pressed; }

    /// The first label among its children, or null.
    Label* title() const;
    /// Adds a label in its middle if it has none.
    void setTitle(std::string_view text);

protected:
    void onExit() override;
    void adjustLook(DrawState& state) const override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    bool accepts(Vec2 point) const;
    bool begin(const Touch& touch);
    void finish(TouchPhase phase);
    void report(TouchPhase phase);
    void setPressed(bool pressed);
    float pressDepth() const;

    std::function<void()> m_onClick;
    std::function<void(TouchPhase)> m_onTouch;
    std::optional<int> m_touchId;
    float m_pressZoom = kDefaultPressZoom;
    float m_reach = 0;
    float m_depthAtChange = 0;
    std::uint64_t m_stepAtChange = 0;
    bool m_sliced = false;
    bool m_enabled = true;
    bool m_touchEnabled = true;
    bool m_pressed = false;
};

} // namespace engine
