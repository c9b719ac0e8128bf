/*
 * Steps that the judges share: a correct tap is noted on its row and, except on a start tile,
 * among the field's latest times, while a wrong tap kills a running run and reports its end.
 */
#include "battle/judges/TouchObserver.h"

#include "battle/CBattleSettlement.h"
#include "battle/CBlockCell.h"
#include "battle/model/BattleField.h"
#include "core/CLogic.h"

namespace melorune {

void TouchObserver::recordTap(RowNode& row, float time, int column) {
    row.markRowTouched(column);
    row.add_task(time, column);
    if (!row.isStartTile()) {
        field().addTouchTime(time);
    }
}

void TouchObserver::endRunOnWrongTap(RowNode& row, RowType kind, int column) {
    if (field().state() == RunState::Running) {
        field().die(row, column);
        logic().settlement().AddOperate(
            {.kind = kind, .fatal = true, .end = field().recordEnd(row, kind), .tag = "wrong"});
    }
}

} // namespace melorune
