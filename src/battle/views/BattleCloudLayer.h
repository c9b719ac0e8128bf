#pragma once

#include "battle/views/BattleLayer.h"

namespace melorune {

class CloudNode;

/// A strip of cloud across the board, between the second row and the top of the screen.
class BattleCloudLayer : public BattleLayer {
public:
    explicit BattleCloudLayer(const CloudNode& cloud);
    void updateDisplay(float gameTime) override;

private:
    const CloudNode& m_cloud;
};

} // namespace melorune
