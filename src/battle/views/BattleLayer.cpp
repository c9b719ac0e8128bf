#include "battle/views/BattleLayer.h"

#include "battle/model/RowType.h"
#include "engine/scene/Director.h"

namespace melorune {

engine::Size cellSize() {
    const engine::Size screen = engine::director().visibleSize();
    return {screen.width / kColumns, screen.height / kVisibleRows};
}

} // namespace melorune
