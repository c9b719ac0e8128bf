#pragma once

#include "engine/scene/NineSlice.h"

namespace engine {

/// Something that shows a percentage, which starts at 0.
class Progress {
public:
    static constexpr float kFull = 100;

    virtual ~Progress() = default;

    float percent() const { return m_percent; }
    /// Keeps it between 0 and `kFull`.
    void setPercent(float percent);

protected:
    virtual void onPercentChanged() {}

private:
    float m_percent = 0;
};

/// A nine-slice that fills the node's box from the left, in the node's colour, and keeps its rounded ends.
class ProgressBar : public Node, public Progress {
public:
    explicit ProgressBar(std::string_view picture, Rect capInsets = {});

    NineSlice& fill() const { return *m_fill; }

protected:
    void onResize() override { fitFill(); }
    void onPercentChanged() override { fitFill(); }

private:
    void fitFill();

    Ref<NineSlice> m_fill;
};

/// A picture that is uncovered as by the hand of a clock, starting at the top.
class ProgressRing : public Sprite, public Progress {
public:
    using Sprite::Sprite;

    /// Uncovers it anticlockwise.
    void setReversed(bool reversed) { m_reversed = reversed; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    bool m_reversed = false;
};

} // namespace engine
