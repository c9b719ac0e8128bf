#pragma once

#include "battle/views/BattleRowLayer.h"
#include "core/CSingleton.h"

#include <map>

namespace melorune {

/// Keeps the row views that are not on the board, from run to run, so that a run builds none.
class RowLayerBuffer : public CSingleton<RowLayerBuffer> {
public:
    RowLayerBuffer();

    /// An idle view of that kind, or else a new one.
    engine::Ref<BattleRowLayer> GetRowLayer(RowType kind);
    /// Takes the view off the board and keeps it.
    void removeIntoBuffer(engine::Ref<BattleRowLayer> view);

private:
    std::map<RowType, std::vector<engine::Ref<BattleRowLayer>>> m_idle;
};

} // namespace melorune
