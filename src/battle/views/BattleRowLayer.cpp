#include "battle/views/BattleRowLayer.h"

#include "battle/views/RewardLayer.h"
#include "engine/actions/Actions.h"
#include "engine/scene/NineSlice.h"

#include <bit>
#include <cmath>

namespace melorune {
namespace {

constexpr std::array<std::string_view, 4> kPressFrames{"1.png", "2.png", "3.png", "4.png"};
constexpr float kPressFrameSeconds = 0.0333f;

constexpr int kBlinks = 4;
constexpr int kBlinkOpacity = 40;

} // namespace

BattleRowLayer::BattleRowLayer(RowType kind)
    : m_kind(kind), m_tiles(add<engine::Node>()), m_missMark(add<engine::NineSlice>()) {
    for (RewardLayer*& reward : m_rewards) {
        reward = add<RewardLayer>();
    }
}

void BattleRowLayer::bindBattleNode(RowNode& row) {
    if (m_row.get() != &row) {
        m_row = row.shared_from_this();
        resetLayer();
    }
}

void BattleRowLayer::updateDisplay(float gameTime) {
    setSize({cellSize().width * kColumns, cellSize().height * m_row->getHeight()});
    m_missMark->setVisible(false);
    m_tiles->setOpacity(engine::kOpaque);
    updateTiles(gameTime);
    for (int index = 0; RewardLayer* const reward : m_rewards) {
        reward->bindBattleNode(index < m_row->rewards().size() ? &m_row->rewards()[index] : nullptr);
        reward->updateDisplay(gameTime);
        ++index;
    }
}

void BattleRowLayer::deadWink(int column, float seconds) {
    namespace act = engine::act;
    engine::Node* culprit = m_tiles;
    if (column != 0) {
        place(*m_missMark, "tile_miss.png", column);
        m_missMark->setVisible(true);
        culprit = m_missMark;
    }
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
    tile.setPosition({columnCentre(lattice) + (width - cellSize().width) / 2, height() / 2});
}

std::string_view BattleRowLayer::pressFrame(const RowTaskNode* tap, float gameTime) {
    if (!tap) {
        return "tile_black.png";
    }
    const auto number = static_cast<int>(std::ceil((gameTime - tap->time) / kPressFrameSeconds));
    return kPressFrames[std::clamp<int>(number, 1, kPressFrames.size()) - 1];
}

} // namespace melorune
