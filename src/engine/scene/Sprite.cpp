/*
 * Draws one frame over the node's box, mirrored on request. A picture name is looked up in the
 * texture cache and goes through `setFrame`, which also resizes the node; an empty frame draws
 * nothing.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite() {
    setAnchor(kCenter);
}

Sprite::Sprite(std::string_view picture) : Sprite() {
    setPicture(picture);
}

Sprite::Sprite(SpriteFrame frame) : Sprite() {
    setFrame(std::move(frame));
}

bool Sprite::setPicture(std::string_view picture) {
    m_picture = picture;
    setFrame(m_picture.empty() ? SpriteFrame() : textures().picture(m_picture));
    return static_cast<bool>(m_frame);
}

void Sprite::setFrame(SpriteFrame frame) {
    m_frame = std::move(frame);
    setSize(m_frame.size());
}

DrawState Sprite::flipped(const DrawState& state) const {
    // Mirroring turns x into -x, and the offset brings the result back into the box: at width 100,
    // x = 30 lands on 70.
    const Transform flip{{m_flippedX ? -1.0f : 1.0f, 0},
                         {0, m_flippedY ? -1.0f : 1.0f},
                         {m_flippedX ? width() : 0, m_flippedY ? height() : 0}};
    return {state.transform * flip, state.color};
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (m_frame) {
        renderer.drawFrame(flipped(state), m_frame, Rect::of(size()), m_blend);
    }
}

} // namespace engine
