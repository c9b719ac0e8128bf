/*
 * Lays cloud pictures side by side until they span the board, then moves the strip up and down
 * with the cloud's progress.
 */
#include "battle/views/BattleCloudLayer.h"

#include "battle/model/RowType.h"
#include "battle/model/TaskNodes.h"
#include "engine/scene/Sprite.h"

namespace melorune {

BattleCloudLayer::BattleCloudLayer(const CloudNode& cloud) : m_cloud(cloud) {
    for (float left = 0; left < cellSize().width * kColumns;) {
        auto* const piece = add<engine::Sprite>("res/gameImage/cloud.png");
        // A picture without size would never advance `left`, and the loop would not end.
        if (piece->size().empty()) {
            break;
        }
        piece->setAnchor({});
        piece->setX(left);
        left += piece->width();
    }
    setY(cellSize().height * kVisibleRows);
}

void BattleCloudLayer::updateDisplay(float) {
    setY(cellSize().height * engine::mix(1, kVisibleRows, m_cloud.progress));
}

} // namespace melorune
