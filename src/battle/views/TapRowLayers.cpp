/*
 * Draws the rows that are tapped, deriving each frame's look afresh from the row's recorded taps
 * and the game time. The layers keep only their nodes and no animation state, so a view is right
 * at whatever time it is asked for. The constructors build the nodes once, and the updates place,
 * scale and show or hide them.
 */
#include "battle/views/TapRowLayers.h"

#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"

namespace melorune {
namespace {

constexpr float kCountFontSize = 120;
/// In rows above the big tile's lower edge.
constexpr float kCountHeight = 1.5f;

struct Pulse {
    float until; ///< Seconds after the tap.
    float tileWidth;
    float count;
};
// Sorted by end time, because the first entry that has not ended wins: 0.05 seconds after a tap
// the first applies, at 0.1 the second, and from 2/15 on the tile is at rest.
constexpr std::array kPulses{Pulse{1.0f / 15, 1.03f, 1.1f}, Pulse{2.0f / 15, 1.05f, 1.19f}};
constexpr Pulse kAtRest{0, 1, 1};

const RowTaskNode* lastTap(const RowNode& row) {
    return row.taps().empty() ? nullptr : &row.taps().back();
}

Pulse pulseOf(const RowNode& row, float gameTime) {
    if (const RowTaskNode* const tap = lastTap(row); tap && !row.getIsTouched()) {
        for (const Pulse& pulse : kPulses) {
            if (gameTime - tap->time < pulse.until) {
                return pulse;
            }
        }
    }
    return kAtRest;
}

} // namespace

NormalRowLayer::NormalRowLayer()
    : BattleRowLayer(RowType::Normal), m_tile(tiles().add<engine::NineSlice>()) {}

void NormalRowLayer::updateTiles(float gameTime) {
    const bool awaitsStart = row().isStartTile() && !row().getIsTouched();
    place(*m_tile, awaitsStart ? "tile_start.png" : pressFrame(lastTap(row()), gameTime), row().getLattice());
}

BigRowLayer::BigRowLayer()
    : BattleRowLayer(RowType::Big),
      m_tile(tiles().add<engine::NineSlice>()),
      m_badge(tiles().add<engine::Sprite>("tile_big_badge.png")),
      m_count(m_badge->add<engine::Label>("", kBoardFont, kCountFontSize)) {
    // Set once is enough: the label is the badge's child and follows its place and scale.
    m_count->setPosition(m_badge->size().center());
}

void BigRowLayer::updateTiles(float gameTime) {
    const Pulse pulse = pulseOf(row(), gameTime);
    place(*m_tile, pressFrame(row().getIsTouched() ? lastTap(row()) : nullptr, gameTime), row().getLattice());
    m_tile->setScaleX(pulse.tileWidth);
    m_badge->setVisible(!row().getIsTouched());
    // Reads the tile's position, so the tile must have been placed first.
    m_badge->setPosition({m_tile->x(), kCountHeight * cellSize().height});
    m_badge->setScale(pulse.count);
    m_count->setText(std::to_string(row().getTouchTimes()));
}

DoubleRowLayer::DoubleRowLayer(RowType kind)
    : BattleRowLayer(kind),
      m_pair{tiles().add<engine::NineSlice>(), tiles().add<engine::NineSlice>()},
      m_tie(tiles().add<engine::Sprite>("tile_tie.png")) {}

void DoubleRowLayer::updateTiles(float gameTime) {
    // The lattice is a bit mask of columns, and this isolates its lowest set bit. A lattice of 10
    // (binary 1010) gives 2 here and 10 - 2 = 8 for the other tile.
    const int left = row().getLattice() & -row().getLattice();
    const std::array columns{left, row().getLattice() - left};
    for (std::size_t side = 0; side < columns.size(); ++side) {
        const RowTaskNode* const tap =
            row().taps().find([&](const RowTaskNode& made) { return made.column == columns[side]; });
        place(*m_pair[side], pressFrame(tap, gameTime), columns[side]);
    }
    m_tie->setVisible(row().taps().empty());
    m_tie->setPosition((m_pair[0]->position() + m_pair[1]->position()) / 2);
}

} // namespace melorune
