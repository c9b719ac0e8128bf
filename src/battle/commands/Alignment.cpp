/*
 * Finds the row at which a stopped run can go on and plays the command queue forward until that
 * row is low enough to tap. Both functions measure heights from the board's lower edge at a given
 * time, so a row that is partly scrolled out has a negative height.
 */
#include "battle/commands/Alignment.h"

#include "battle/commands/ScrollCmds.h"
#include "battle/model/BattleField.h"

namespace melorune {
namespace {

/// Heights above the board's lower edge, in rows.
constexpr float kRestingHeight = 1;
constexpr float kHighestLeftInPlace = 2;
constexpr float kLowestRewardInView = -0.5f;

float heightOf(const RowNode* row, float time) {
    return field().table().heightBelow(row) - field().offsetAt(time);
}

} // namespace

// In the bonus stage a tapped row still counts while it holds a reward and less than half a row of
// it has sunk below the edge.
const RowNode* rowToResumeAt(float time) {
    return field().table().find([time](const RowNode& row) {
        return !row.getIsTouched() || (field().inBonusStage() && row.uncollectedRewardLattice() != 0 &&
                                       heightOf(&row, time) > kLowestRewardInView);
    });
}

float alignBoard(float time) {
    if (!field().table().front().getIsTouched()) {
        // The queued times were worked out for the old position, so they are renewed after the
        // scroll.
        field().scrollBack(time);
        AutoMoveCmd::retimeBoard(time);
        return time;
    }

    CmdManager& queue = CmdManager::getInstance();
    queue.update(time);
    // The board may change speed on the way, so each round goes no further than the next mover.
    for (bool arriving = false; !field().isDead();) {
        const RowNode* const target = rowToResumeAt(time);
        const float height = heightOf(target, time);
        const BaseTimeCmd* const mover = queue.getDropCmd(CmdType::Mover);
        // `arriving` keeps this test to the start: a row first met at height 4 still comes down to
        // 1, though a later round may find it at 1.6.
        if (!mover || (target && !arriving && height < kHighestLeftInPlace)) {
            break;
        }
        arriving = target != nullptr;
        // A row at height 4 with a speed of 6 arrives (4 - 1) / 6 = 0.5 seconds later, unless the
        // mover is due before that.
        const float arrival = time + (height - kRestingHeight) / field().speed();
        const bool arrives = target && arrival <= mover->time();
        time = std::max(time, arrives ? arrival : mover->time());
        queue.update(time);
        if (arrives) {
            break;
        }
    }
    return time;
}

} // namespace melorune
