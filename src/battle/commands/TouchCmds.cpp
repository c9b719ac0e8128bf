/*
 * Turns queued touches into calls on the field's judges, and follows up pairs and long tiles as
 * time passes. A tap is passed on as right, wrong or a reward, or is dropped. The follow-up
 * commands are scheduled by the judges and go by the row's state when they run, not when they were
 * queued.
 */
#include "battle/commands/TouchCmds.h"

#include "battle/DumpWriter.h"
#include "battle/model/BattleField.h"

namespace melorune {
namespace {

constexpr float kHalfHeavyGain = 0.5f;
constexpr float kAccompanyCheckInterval = 1.0f / 30;
/// Rows by which a hold may fall short of its tile through rounding.
constexpr float kHoldSlack = 0.01f;

} // namespace

bool TouchCmd::isOnBoard() const {
    return row().getParent() == &field().table();
}

void TouchCmd::judge(float ratio) const {
    if (row().getIsTouched()) {
        return;
    }
    // The column is a bit in the row's lattice. An empty cell is wrong on any untouched row, while
    // a tile counts only on the first untouched one.
    if ((row().getLattice() & m_column) == 0) {
        field().touchWrong(&row(), time(), m_column, ratio);
    } else if (&row() == field().table().firstUntouched()) {
        field().touchCorect(&row(), time(), m_column, ratio);
    }
}

void AcadeTouchCmd::execute() {
    // The end of a hold is passed on before the board check, so it still counts for a row that has
    // left the table.
    if (m_type == TileTouchType::Finish) {
        field().touchCorectFinish(&row(), time());
    } else if (!isOnBoard()) {
        return;
    } else if (RewardRowNode* const reward = isRewardTile()) {
        field().touchReward(&row(), time(), reward);
    } else {
        judge(m_ratio);
    }
}

RewardRowNode* AcadeTouchCmd::isRewardTile() const {
    return row().rewards().find([this](const RewardRowNode& reward) {
        return reward.column == m_column && m_ratio > 0 && m_ratio < 1;
    });
}

void AcadeTouchCmd::toJsonValue(DumpWriter& writer) const {
    BaseTimeCmd::toJsonValue(writer);
    writer.field("touchType", static_cast<int>(m_type));
    writer.field("Lattice", m_column);
    writer.field("length", m_ratio);
}

void NormalTouchCmd::execute() {
    if (isOnBoard() && &row() != &field().table().front()) {
        judge(AcadeTouchCmd::kAnywhere);
    }
}

void HalfTouchCmd::execute() {
    if (row().getIsTouched()) {
        return;
    }
    // A double sounds its first cell and notes it, so that the late second tap plays only the
    // other cell.
    if (row().getType() == RowType::Double) {
        row().place->block->Play(field().player(), 0);
        row().halfSounded = true;
    } else {
        row().place->block->PlayWithGain(field().player(), KMusicBlock::kAllCells, kHalfHeavyGain);
    }
}

void CheckAccompanyCmd::execute() {
    // The judge set pressDistance back by the head start, so the hold is measured from above the
    // finger.
    const float held = field().distanceAt(time()) - row().pressDistance;
    playMarkersUpTo(held);
    if (held >= row().getHeight()) {
        // Later checks may call this again; the long-tile judge ignores a row that already has a
        // release distance.
        field().touchCorectFinish(&row(), time());
    }
    if (!isOver()) {
        schedule<CheckAccompanyCmd>(time() + kAccompanyCheckInterval, row());
    }
}

void CheckAccompanyCmd::playMarkersUpTo(float held) const {
    float position = 0;
    for (int index = 0; index < row().markers().size(); ++index) {
        BounusRowNode& marker = row().markers()[index];
        // Offsets are gaps from the marker before: 0.5, 1 and 1 lie at 0.5, 1.5 and 2.5, so a hold
        // of 1.6 rows sounds the first two.
        position += marker.offset;
        if (position <= held && !marker.played) {
            row().place->block->PlayAccompany(field().player(), index);
            marker.played = true;
        }
    }
}

bool CheckAccompanyCmd::isOver() const {
    if (!row().releaseDistance) {
        return false;
    }
    // A tile that was held to its end sounds all its accompaniment, even what lies beyond the end.
    const bool releasedEarly = *row().releaseDistance - row().pressDistance < row().getHeight() - kHoldSlack;
    return releasedEarly || row().markers().empty() || row().markers().back().played;
}

} // namespace melorune
