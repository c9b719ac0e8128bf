/*
 * Draws a picture as a grid of up to nine pieces. Each axis is cut into three bands that pair a
 * stretch of the picture with a stretch of the node, and every row is then crossed with every
 * column.
 */
#include "engine/scene/NineSlice.h"

#include "engine/render/Renderer.h"

#include <array>

namespace engine {
namespace {

/// A stretch of the picture along one axis, and the stretch of the node that it covers.
struct Band {
    float source = 0;
    float sourceLength = 0;
    float target = 0;
    float targetLength = 0;
};

/// Cuts one axis in three. The caps shrink only when the node is too small for both.
std::array<Band, 3> cut(float pictureLength, float middleStart, float middleLength, float nodeLength) {
    // Insets that reach beyond the picture are cut back, so the three source lengths are never
    // negative and add up to the picture's.
    const float before = std::clamp(middleStart, 0.0f, pictureLength);
    const float middle = std::clamp(middleLength, 0.0f, pictureLength - before);
    const float after = pictureLength - before - middle;
    // A picture of 30 with its middle at 10 to 20 has caps of 10 each. In a node of 100 the middle
    // takes 80; in a node of 10 the caps are halved to 5 and the middle gets nothing.
    const float capScale = before + after > nodeLength ? nodeLength / (before + after) : 1;
    const float stretched = nodeLength - (before + after) * capScale;
    return {{{0, before, 0, before * capScale},
             {before, middle, before * capScale, stretched},
             {before + middle, after, before * capScale + stretched, after * capScale}}};
}

} // namespace

NineSlice::NineSlice(std::string_view picture, Rect capInsets) : Sprite(picture), m_capInsets(capInsets) {}

void NineSlice::draw(Renderer& renderer, const DrawState& state) {
    if (!frame() || size().empty()) {
        return;
    }
    const Rect whole = frame().rect;
    const Size third = whole.size() * (1.0f / 3);
    const Rect middle =
        m_capInsets.empty() ? Rect{third.width, third.height, third.width, third.height} : m_capInsets;
    const DrawState placed = flipped(state);
    SpriteFrame slice = frame();
    for (const Band& row : cut(whole.height, middle.y, middle.height, height())) {
        for (const Band& column : cut(whole.width, middle.x, middle.width, width())) {
            slice.rect = {whole.x + column.source, whole.y + row.source, column.sourceLength,
                          row.sourceLength};
            // Rows count from the picture's top while the node's y points up: in a node 100 high,
            // a top cap of 10 starts at y = 90.
            const Rect box{column.target, height() - row.target - row.targetLength, column.targetLength,
                           row.targetLength};
            if (!box.empty()) {
                renderer.drawFrame(placed, slice, box, blend());
            }
        }
    }
}

} // namespace engine
