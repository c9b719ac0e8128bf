/*
 * Draws the bound reward on its cell and, once it has a collect time, fades it out over a tenth of
 * a second.
 */
#include "battle/views/RewardLayer.h"

#include "battle/model/RowNode.h"

namespace melorune {
namespace {

constexpr float kFadeSeconds = 0.1f;

} // namespace

void RewardLayer::updateDisplay(float gameTime) {
    setVisible(m_reward != nullptr);
    if (!m_reward) {
        return;
    }
    m_tile->setPicture(m_reward->kind == PickUp::Life ? "bonus_tile_life.png" : "bonus_tile_music.png");
    m_tile->setSize(cellSize());
    setPosition({columnCentre(m_reward->column), cellSize().height / 2});
    const float faded = m_reward->collectTime ? (gameTime - *m_reward->collectTime) / kFadeSeconds : 0;
    setOpacity(static_cast<int>(engine::kOpaque * (1 - faded)));
}

engine::Ref<engine::Sprite> RewardLayer::takeTile() {
    // This reference keeps the sprite alive once its parent has let it go.
    engine::Ref<engine::Sprite> tile = m_tile;
    tile->removeFromParent(engine::Cleanup::No);
    tile->setVisible(false);
    tile->setOpacity(engine::kOpaque);
    return tile;
}

} // namespace melorune
