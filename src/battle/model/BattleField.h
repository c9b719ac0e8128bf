#pragma once

#include "battle/BattleHudInfo.h"
#include "core/CSingleton.h"
#include "data/levels/CLevelInfo.h"

namespace melorune {

/// The model of the current run.
class BattleField : public CSingleton<BattleField> {
public:
    static BattleField& getInstance() { return instance(); }
    static bool isPlayable(int levelId);

    void setupData(const CLevelInfo& level, bool arena, bool withBonusStage);
    /// Holds a run that is running or aligned until the next tap.
    void interrupt() {}
    void stopLoopingEffect() {}

    int touchCount() const;
    int continueCount() const;
    RowType deadTile() const;
    int deadSite() const;
};

} // namespace melorune
