#pragma once

#include "battle/views/BattleLayer.h"
#include "engine/scene/Sprite.h"

namespace melorune {

class RewardRowNode;

/// Shows one reward cell of a row, and fades it once it is collected.
class RewardLayer : public BattleLayer {
public:
    RewardLayer() : RewardLayer(engine::make<engine::Sprite>()) {}
    /// Shows the reward on a tile that is lent to it.
    explicit RewardLayer(engine::Ref<engine::Sprite> tile) : m_tile(tile) { addChild(std::move(tile)); }

    /// Gives up its tile, hidden and opaque, for another reward.
    engine::Ref<engine::Sprite> takeTile();

    /// Null shows nothing.
    void bindBattleNode(const RewardRowNode* reward) { m_reward = reward; }
    void updateDisplay(float gameTime) override;

private:
    engine::Sprite* m_tile;
    const RewardRowNode* m_reward = nullptr;
};

} // namespace melorune
