#pragma once

#include "battle/views/BattleLayer.h"
#include "engine/scene/Sprite.h"

namespace melorune {

class RewardRowNode;

/// Shows one reward cell of a row, and fades it once it is collected.
class RewardLayer : public BattleLayer {
public:
    RewardLayer() : m_tile(add<engine::Sprite>()) {}

    /// Null shows nothing.
    void bindBattleNode(const RewardRowNode* reward) { m_reward = reward; }
    void updateDisplay(float gameTime) override;

private:
    engine::Sprite* m_tile;
    const RewardRowNode* m_reward = nullptr;
};

} // namespace melorune
