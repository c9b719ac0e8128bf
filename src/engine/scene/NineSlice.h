#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite whose corners keep their size while its middle stretches to the size given by `setSize`.
class NineSlice : public Sprite {
public:
    NineSlice() = default;
    explicit NineSlice(std::string_view picture, Rect capInsets = {});

    /// The part that stretches, measured from the picture's top left. Empty means the middle third.
    Rect capInsets() const { return m_capInsets; }
    void setCapInsets(Rect capInsets) { m_capInsets = capInsets; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Rect m_capInsets;
};

} // namespace engine
