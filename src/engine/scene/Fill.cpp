/*
 * Draws a box as a fan of four coloured corners in the node's own space, which the draw state then
 * places. Without a gradient the corners stay white.
 */
#include "engine/scene/Fill.h"

#include "engine/render/Renderer.h"

namespace engine {

Fill::Fill(Color color, Size size) : Node(size) {
    setColor(color);
}

void Fill::setGradient(Color from, Color to, Direction direction) {
    // Starting at the bottom left, top to bottom gives the lower two corners `to` and the upper
    // two `from`.
    m_corners =
        direction == Direction::TopToBottom ? std::array{to, to, from, from} : std::array{from, to, to, from};
}

void Fill::draw(Renderer& renderer, const DrawState& state) {
    const std::array<Renderer::Corner, 4> corners{{{{0, 0}, {}, m_corners[0]},
                                                   {{width(), 0}, {}, m_corners[1]},
                                                   {{width(), height()}, {}, m_corners[2]},
                                                   {{0, height()}, {}, m_corners[3]}}};
    renderer.drawFan(state, {}, corners);
}

} // namespace engine
