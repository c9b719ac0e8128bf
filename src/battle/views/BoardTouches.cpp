/*
 * Turns raw touches into taps on table rows. A touch that lands goes through touchOnce, which
 * converts its point to a column and a height in rows, tries the reward cells, then the rows, and
 * executes a tap at once. A moving finger is watched until it slows, when touchOnce runs again as
 * a slide. The row last tapped stays in the finger's record, and letGo queues its end when the
 * finger lifts, is cancelled or takes another row.
 */
#include "battle/views/BoardTouches.h"

#include "battle/CBattleSettlement.h"
#include "battle/commands/TouchCmds.h"
#include "battle/model/BattleField.h"
#include "battle/views/BattleLayer.h"
#include "core/CLogic.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/io/Text.h"
#include "engine/scene/Director.h"

#include <cmath>

namespace melorune {
namespace {

using engine::Touch;

constexpr int kListenerPriority = -256;
constexpr float kHalfRow = 0.5f;

/// A tile reaches as far above its edge as the board scrolls in this time, at a speed within these bounds.
constexpr float kToleranceSeconds = 0.125f;
// Within these bounds the reach runs from 0.125 * 3 = 0.375 rows to 0.125 * 9 = 1.125 rows.
constexpr float kLeastToleranceSpeed = 3;
constexpr float kMostToleranceSpeed = 9;

/// A finger slides once it moves this many pixels at a time, and taps when it slows to so many units.
constexpr float kSlidePixels = 35;
constexpr float kSettledUnits = 20;
constexpr float kSettledAtLiftUnits = 10;

/// In rows.
float tolerance() {
    return kToleranceSeconds * std::clamp(field().speed(), kLeastToleranceSpeed, kMostToleranceSpeed);
}

const RowNode* rowAbove(int index) {
    return index + 1 < field().table().size() ? &field().table()[index + 1] : nullptr;
}

/// Where the hand that holds a phone brushes the screen.
bool isInLowerCorner(engine::Vec2 point) {
    const engine::Size cell = cellSize();
    return point.y <= cell.height && (point.x <= cell.width || point.x >= cell.width * (kColumns - 1));
}

} // namespace

BoardTouches::BoardTouches(const float& displayTime) : m_displayTime(displayTime) {
    // The handlers look fingers up with operator[], which would insert an unknown id, so moves and
    // lifts pass only for fingers that touchOnce has recorded. After forgetFingers, a finger still
    // down is ignored until it lands anew.
    const auto forEach = [this](void (BoardTouches::*handle)(const Touch&)) {
        return [this, handle](std::span<const Touch> touches) {
            for (const Touch& touch : touches) {
                if (!field().isDead() && m_fingers.contains(touch.id)) {
                    (this->*handle)(touch);
                }
            }
        };
    };
    m_listener = engine::input().listenToAll({.began = [this](auto touches) { touchBegan(touches); },
                                              .moved = forEach(&BoardTouches::touchMoved),
                                              .ended = forEach(&BoardTouches::touchEnd),
                                              .cancelled = forEach(&BoardTouches::touchCancel)},
                                             kListenerPriority);
}

void BoardTouches::touchBegan(std::span<const Touch> touches) {
    if (field().isDead()) {
        return;
    }
    field().countTouch();
    engine::log::debug(engine::format("touch count=%d", field().touchCount()));
    std::vector<Touch> lowestFirst(touches.begin(), touches.end());
    // Fingers that land together are taken bottom up, so a lower row is tapped before one above
    // it.
    std::ranges::sort(lowestFirst, {}, [](const Touch& touch) { return touch.position.y; });
    for (const Touch& touch : lowestFirst) {
        if (!field().isDead()) {
            touchOnce(touch, false);
        }
    }
}

void BoardTouches::touchMoved(const Touch& touch) {
    Finger& finger = m_fingers[touch.id];
    // The distance is from the last event, not from where the finger landed. At one pixel per
    // unit, a move of 40 starts a slide, one of 25 changes nothing, and one of 15 taps and ends
    // the slide.
    const float moved = std::abs(touch.position.x - finger.referenceX);
    finger.referenceX = touch.position.x;
    if (moved * engine::director().pixelsPerUnit() > kSlidePixels) {
        finger.sliding = true;
    } else if (moved < kSettledUnits && finger.sliding) {
        touchOnce(touch, true);
    }
}

void BoardTouches::touchEnd(const Touch& touch) {
    const Finger& finger = m_fingers[touch.id];
    if (finger.sliding && std::abs(touch.position.x - finger.referenceX) < kSettledAtLiftUnits) {
        touchOnce(touch, true);
    }
    // This comes last because it erases the finger, after letting go of whatever row the tap above
    // took.
    touchCancel(touch);
}

void BoardTouches::touchCancel(const Touch& touch) {
    letGo(m_fingers[touch.id]);
    m_fingers.erase(touch.id);
}

void BoardTouches::letGo(Finger& finger) const {
    if (finger.heldRow) {
        schedule<AcadeTouchCmd>(m_displayTime, *finger.heldRow, columnBit(0), 0, TileTouchType::Finish);
        finger.heldRow.reset();
    }
}

void BoardTouches::touchOnce(const Touch& touch, bool isSlide) {
    Finger& finger = m_fingers[touch.id];
    finger.referenceX = touch.position.x;
    finger.sliding = false;

    // Floor keeps out a point left of the board: -5 / 180 gives -1, where a plain cast to int
    // would give column 0.
    const float columnIndex = std::floor(touch.position.x / cellSize().width);
    if (columnIndex < 0 || columnIndex >= kColumns) {
        return;
    }
    const Spot spot{columnBit(static_cast<int>(columnIndex)),
                    touch.position.y / cellSize().height + field().offsetAt(m_displayTime)};
    // A touch that a reward takes leaves no row, so it can't also count as a tap on one.
    RowNode* row = checkTouchedBounus(spot) ? nullptr : rowAt(spot);
    const std::optional<float> ratio = row ? ratioIn(*row, spot, isSlide) : std::nullopt;
    if (!ratio || (row->getIsTouched() && isInLowerCorner(touch.position))) {
        return;
    }
    // A slide is aimed at the first untouched row, whichever row lies under the finger, and is
    // dropped when that row has no tile in the finger's column.
    if (isSlide) {
        RowNode* const next = field().table().firstUntouched();
        row = next ? next : row;
        if ((row->getLattice() & spot.column) == 0) {
            return;
        }
    }
    if (row->getType() == RowType::Big && row == field().table().firstUntouched() &&
        spot.column != columnBit(0)) {
        logic().settlement().AddOperatePos(touch.position);
    }
    // A finger that slides off a long tile lets go of it, and the hold counts so far.
    if (finger.heldRow.get() != row) {
        letGo(finger);
    }
    // Any kind of row is held, not just a long one, and the shared pointer keeps it alive while
    // the finger's record has it.
    finger.heldRow = row->shared_from_this();
    AcadeTouchCmd(m_displayTime, *row, spot.column, *ratio, TileTouchType::Tap).execute();
}

bool BoardTouches::checkTouchedBounus(Spot spot) const {
    const TableNode& table = field().table();
    float base = 0;
    for (int index = 0; index < table.size(); base += table[index++].getHeight()) {
        RowNode& row = table[index];
        const RowNode* const above = rowAbove(index);
        // A tile or reward right above takes away the tolerance, so the reward below doesn't claim
        // touches on that cell.
        const bool blocked = above && ((above->getLattice() | above->rewardLattice()) & spot.column) != 0;
        if ((row.rewardLattice() & spot.column) == 0 || spot.height <= base ||
            spot.height > base + 1 + (blocked ? 0 : tolerance())) {
            continue;
        }
        // A collected reward still takes the touch, but sends no second tap.
        if ((row.uncollectedRewardLattice() & spot.column) != 0) {
            // The inverse of the conversion in touchOnce: base 3 and offset 2.25 give 3 + 0.5 -
            // 2.25 = 1.25 rows up the screen.
            const float middle = base + kHalfRow - field().offsetAt(m_displayTime);
            logic().settlement().AddOperatePos({columnCentre(spot.column), middle * cellSize().height});
            AcadeTouchCmd(m_displayTime, row, spot.column, AcadeTouchCmd::kMidRow, TileTouchType::Tap)
                .execute();
        }
        return true;
    }
    return false;
}

// Rows overlap, and the lowest match wins. With a tolerance of 0.5, an untouched bottom row of
// height 1 takes heights up to 1.5. Once touched it takes up to 1, or only up to 0.5 when the row
// above has an untouched tile in this column, which is just where that row's own reach begins.
RowNode* BoardTouches::rowAt(Spot spot) {
    const TableNode& table = field().table();
    float base = 0;
    for (int index = 0; index < table.size(); base += table[index++].getHeight()) {
        RowNode& row = table[index];
        float reach = tolerance();
        if (row.getIsTouched()) {
            const RowNode* const above = rowAbove(index);
            const bool yields = above && !above->getIsTouched() && (above->getLattice() & spot.column) != 0;
            reach = yields ? -kHalfRow : 0;
        }
        if (spot.height > base - kHalfRow && spot.height <= base + row.getHeight() + reach) {
            return &row;
        }
    }
    return nullptr;
}

std::optional<float> BoardTouches::ratioIn(const RowNode& row, Spot spot, bool isSlide) {
    if (!row.isLong()) {
        return AcadeTouchCmd::kAnywhere;
    }
    // A long tile is pressed at its head: anywhere else in its column is neither right nor wrong.
    const float ratio = spot.height - field().table().heightBelow(&row);
    const bool onHead = ratio >= 0 && ratio <= 1 + tolerance();
    if (isSlide || onHead) {
        return ratio;
    }
    return spot.column == row.getLattice() ? std::nullopt : std::optional(AcadeTouchCmd::kAnywhere);
}

} // namespace melorune
