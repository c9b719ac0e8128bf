/*
 * Derives the board's measures from the visible screen, so they follow its size.
 */
#include "battle/views/BattleLayer.h"

#include "battle/model/RowType.h"
#include "engine/scene/Director.h"

#include <bit>
#include <cmath>

namespace melorune {

engine::Size cellSize() {
    const engine::Size screen = engine::director().visibleSize();
    return {screen.width / kColumns, screen.height / kVisibleRows};
}

float boardScale() {
    constexpr float kDesignWidth = 640;
    return engine::director().visibleSize().width / kDesignWidth;
}

float widestBoardLabel() {
    return std::floor(cellSize().width);
}

// The lowest set bit picks the column: lattice 6 has bit 1 lowest, which gives 1.5 column widths.
// The lattice must not be 0.
float columnCentre(int lattice) {
    return (static_cast<float>(std::countr_zero(static_cast<unsigned>(lattice))) + 0.5f) * cellSize().width;
}

} // namespace melorune
