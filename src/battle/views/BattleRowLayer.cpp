/*
 * Draws one row of the board and can be rebound to further rows; a row must be bound before the
 * first draw. Each redraw sets the size from the row's height, lets the subclass draw its tiles,
 * then binds the reward views and updates the start label. After a death, deadWink blinks the
 * wrong cell or the missed tiles. Reward views normally use their own tiles, but setRewards and
 * clearRewards can borrow tiles from a pool and hand them back.
 */
#include "battle/views/BattleRowLayer.h"

#include "battle/model/BattleField.h"
#include "battle/views/RewardLayer.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"

#include <bit>
#include <cmath>

namespace melorune {
namespace {

constexpr std::array<std::string_view, 4> kPressFrames{"1.png", "2.png", "3.png", "4.png"};
constexpr float kPressFrameSeconds = 0.0333f;

constexpr int kBlinks = 4;
constexpr int kBlinkOpacity = 40;

/// Rows up to this high keep their ink; taller ones change colour while held, by their height in rows.
constexpr float kTallestInkTile = 1.1f;
constexpr float kGreenUpTo = 2;
constexpr float kCyanUpTo = 3;
/// The share of a tile's height over which the colour changes.
constexpr float kColourChangeShare = 0.3f;
constexpr float kColourLow = 128;
constexpr float kColourSpan = 127;

constexpr std::string_view kCellPicture = "res/gameImage/tile_white.png";
constexpr int kShadedCellOpacity = 128;

/// What makes the white picture one column wide.
float cellScale(const engine::Sprite& cell) {
    // A picture without width keeps scale 1 instead of dividing by zero.
    return cell.size().width > 0 ? cellSize().width / cell.size().width : 1;
}

} // namespace

BattleRowLayer::BattleRowLayer(RowType kind)
    : m_kind(kind), m_cells(addCells()), m_tiles(add<engine::Node>()), m_missMark(add<engine::NineSlice>()) {
    for (std::size_t count = 0; count < kMostRewards; ++count) {
        m_rewards.push_back(add<RewardLayer>());
    }
}

std::array<engine::Sprite*, kColumns> BattleRowLayer::addCells() {
    std::array<engine::Sprite*, kColumns> cells{};
    for (int column = 0; column < kColumns; ++column) {
        auto* const holder = add<engine::Node>();
        holder->setAnchor({0, 0});
        holder->setX(static_cast<float>(column) * cellSize().width);
        cells[column] = holder->add<engine::Sprite>(kCellPicture);
        cells[column]->setScale(cellScale(*cells[column]));
        cells[column]->setAnchor({0, 0});
        cells[column]->setVisible(false);
    }
    return cells;
}

// The view shares ownership of the row, which must itself be held by a shared_ptr, so the row
// outlives its removal from the table while bound here. Binding the same row again changes
// nothing.
void BattleRowLayer::bindBattleNode(RowNode& row) {
    if (m_row.get() != &row) {
        m_row = row.shared_from_this();
        resetLayer();
    }
}

void BattleRowLayer::updateDisplay(float gameTime) {
    m_displayTime = gameTime;
    // Set before the tiles are drawn, since place() stretches them to height().
    setSize({cellSize().width * kColumns, cellSize().height * m_row->getHeight()});
    for (engine::Sprite* const cell : m_cells) {
        const float scale = cellScale(*cell);
        cell->setScale({scale, scale * m_row->getHeight()});
    }
    // Each redraw undoes what a wink left behind: the mark is hidden and half-faded tiles are
    // opaque again.
    m_missMark->setVisible(false);
    m_tiles->setOpacity(engine::kOpaque);
    updateTiles(gameTime);
    for (int index = 0; RewardLayer* const reward : m_rewards) {
        // Views beyond the row's last reward are bound to null; rewards beyond the last view are
        // not shown.
        reward->bindBattleNode(index < m_row->rewards().size() ? &m_row->rewards()[index] : nullptr);
        reward->updateDisplay(gameTime);
        ++index;
    }
    if (m_startLabel) {
        m_startLabel->setVisible(m_row->isStartTile() && !m_row->getIsTouched());
        m_startLabel->setX(columnCentre(m_row->getLattice()));
    }
}

// The label is not positioned relative to this view, so the view's own y is added. That is why the
// table calls this after setY.
void BattleRowLayer::setSpritePos() {
    if (m_startLabel) {
        m_startLabel->setY(y() + height() / 2);
    }
}

engine::Color BattleRowLayer::getRightColor() const {
    const float rows = m_row->getHeight();
    if (rows <= kTallestInkTile) {
        return engine::kBlack;
    }
    const bool held = m_row->isLong() && m_row->getIsTouched();
    // For a held tile 2 rows high the change takes 0.3 * 2 = 0.6 rows of scrolling. At 0.3 rows
    // past the press progress is 0.5 and `rising` is 64; from 0.6 rows on it stays at 128.
    const float progress = held ? std::min((field().distanceAt(m_displayTime) - m_row->pressDistance) /
                                               (kColourChangeShare * rows),
                                           1.0f)
                                : 0;
    const auto rising = static_cast<std::uint8_t>(kColourLow * progress);
    const auto falling = static_cast<std::uint8_t>(engine::kOpaque - kColourSpan * progress);
    if (rows <= kGreenUpTo) {
        return {rising, falling, rising};
    }
    return rows <= kCyanUpTo ? engine::Color{rising, falling, falling}
                             : engine::Color{rising, rising, falling};
}

// Columns count from 0: with `odd` set, column 1 is opaque and column 0 is shaded.
void BattleRowLayer::setupBlockOpaOdd(bool odd) {
    for (int column = 0; column < kColumns; ++column) {
        m_cells[column]->setOpacity((column % 2 == 1) == odd ? engine::kOpaque : kShadedCellOpacity);
    }
}

void BattleRowLayer::setRewards(std::vector<engine::Ref<engine::Sprite>>& pool) {
    for (RewardLayer* const reward : m_rewards) {
        reward->removeFromParent();
    }
    m_rewards.clear();
    for (RewardRowNode& cell : m_row->rewards()) {
        // A pool that runs dry leaves the remaining rewards without views.
        if (pool.empty()) {
            break;
        }
        pool.back()->setVisible(true);
        m_rewards.push_back(add<RewardLayer>(std::move(pool.back())));
        pool.pop_back();
        m_rewards.back()->bindBattleNode(&cell);
    }
}

void BattleRowLayer::clearRewards(std::vector<engine::Ref<engine::Sprite>>& pool) {
    for (RewardLayer* const reward : m_rewards) {
        // The tile is taken out before the view is removed, while the view is sure to exist.
        pool.push_back(reward->takeTile());
        reward->removeFromParent();
    }
    m_rewards.clear();
}

void BattleRowLayer::deadWink(int column, float seconds) {
    namespace act = engine::act;
    engine::Node* culprit = m_tiles;
    // A nonzero column is a lattice bit, not an index: 4 marks the third column.
    if (column != 0) {
        place(*m_missMark, "tile_miss.png", column);
        m_missMark->setVisible(true);
        culprit = m_missMark;
    }
    // Each blink fades down and up again, so a wink of 1 second has four blinks with 0.125 seconds
    // each way.
    const float half = seconds / kBlinks / 2;
    culprit->run(act::repeat(act::sequence(act::easeIn(act::fadeTo(half, kBlinkOpacity)),
                                           act::easeOut(act::fadeTo(half, engine::kOpaque))),
                             kBlinks));
}

void BattleRowLayer::place(engine::NineSlice& tile, std::string_view picture, int lattice) const {
    if (tile.picture() != picture) {
        tile.setPicture(picture);
    }
    const float width = cellSize().width * static_cast<float>(std::popcount(static_cast<unsigned>(lattice)));
    tile.setSize({width, height()});
    // Moves from the centre of the leftmost column to that of the whole span. Lattice 6 covers two
    // columns: 1.5 widths plus half of the one extra width gives 2.
    tile.setPosition({columnCentre(lattice) + (width - cellSize().width) / 2, height() / 2});
}

std::string_view BattleRowLayer::pressFrame(const RowTaskNode* tap, float gameTime) {
    if (!tap) {
        return "tile_black.png";
    }
    // A tap 0.05 seconds ago gives 1.5, rounded up to 2, so "2.png". The clamp shows the first
    // frame at the moment of the tap and holds the last one afterwards.
    const auto number = static_cast<int>(std::ceil((gameTime - tap->time) / kPressFrameSeconds));
    return kPressFrames[std::clamp<int>(number, 1, kPressFrames.size()) - 1];
}

} // namespace melorune
