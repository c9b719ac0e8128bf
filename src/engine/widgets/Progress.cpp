/*
 * Shows a percentage as a stretched bar or as a fan of triangles. The bar refits its fill whenever
 * the percentage or its size changes, while the ring builds its fan anew at each draw.
 */
#include "engine/widgets/Progress.h"

#include "engine/render/Renderer.h"

#include <numbers>

namespace engine {
namespace {

/// Where a hand that has gone the share `turn` of the way round leaves the unit square.
Vec2 edgePoint(float turn) {
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    // Dividing by twice the larger component puts the point on the square's edge: an eighth of a
    // turn gives the corner (1, 1).
    return kCenter + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

} // namespace

void Progress::setPercent(float percent) {
    // NaN fails the comparison and becomes 0.
    m_percent = percent > 0 ? std::min(percent, kFull) : 0;
    onPercentChanged();
}

ProgressBar::ProgressBar(std::string_view picture, Rect capInsets)
    : m_fill(add<NineSlice>(picture, capInsets)) {
    m_fill->setAnchor({});
    setAnchor(kCenter);
    setCascadeColor(true);
    setSize(m_fill->size());
}

void ProgressBar::fitFill() {
    const float ends =
        std::min({m_fill->frame().size().width - m_fill->capInsets().width, height(), width()});
    // With ends of 20, a bar 200 wide at 5 percent is 20 wide, not 10.
    m_fill->setSize({std::max(width() * percent() / kFull, ends), height()});
    m_fill->setVisible(percent() > 0);
}

void ProgressRing::draw(Renderer& renderer, const DrawState& state) {
    const float end = percent() / kFull;
    if (!frame() || end <= 0) {
        return;
    }
    std::vector<Renderer::Corner> fan;
    const auto addCorner = [&](Vec2 share) {
        share.x = m_reversed ? 1 - share.x : share.x;
        fan.push_back({{share.x * width(), share.y * height()}, share});
    };
    addCorner(kCenter);
    for (const float turn : {0.0f, 0.125f, 0.375f, 0.625f, 0.875f}) {
        // At 30 percent the fan is the centre, the top, the corner at 0.125 and the edge point at
        // 0.3. The strict test avoids a double point when the end falls on a corner.
        if (turn < end) {
            addCorner(edgePoint(turn));
        }
    }
    addCorner(edgePoint(end));
    renderer.drawFan(state, frame(), fan, blend());
}

} // namespace engine
