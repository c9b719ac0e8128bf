#pragma once

#include "engine/render/Blend.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, stretched over the node's box and anchored at its centre.
class Sprite : public Node {
public:
    Sprite();
    /// `picture` names a frame of a registered sheet or else a file. A missing one is reported as bad
    /// content and leaves the sprite empty.
    explicit Sprite(std::string_view picture);
    explicit Sprite(SpriteFrame frame);

    /// Both give the node the picture's own size.
    bool setPicture(std::string_view picture);
    void setFrame(SpriteFrame frame);

    const SpriteFrame& frame() const { return m_frame; }
    /// The name last given to `setPicture`.
    const std::string& picture() const { return m_picture; }

    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    Blend blend() const { return m_blend; }
    void setBlend(Blend blend) { m_blend = blend; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

    /// The state with the flips worked into its transform.
    DrawState flipped(const DrawState& state) const;

private:
    SpriteFrame m_frame;
    std::string m_picture;
    Blend m_blend;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

} // namespace engine
