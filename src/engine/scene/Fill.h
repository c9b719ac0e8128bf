#pragma once

#include "engine/scene/Node.h"

#include <array>

namespace engine {

/// A box filled with the node's colour, or with a gradient that the node's colour tints.
class Fill : public Node {
public:
    enum class Direction { TopToBottom, LeftToRight };

    explicit Fill(Color color = kWhite, Size size = {});

    void setGradient(Color from, Color to, Direction direction = Direction::TopToBottom);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::array<Color, 4> m_corners; ///< Anticlockwise from the bottom left.
};

} // namespace engine
