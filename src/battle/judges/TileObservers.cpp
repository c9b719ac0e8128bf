#include "battle/judges/TileObservers.h"

#include "battle/CBattleSettlement.h"
#include "battle/CBlockCell.h"
#include "battle/commands/SpeedCmds.h"
#include "battle/commands/TouchCmds.h"
#include "battle/model/BattleField.h"
#include "core/CLogic.h"
#include "engine/io/Random.h"

#include <cmath>

namespace melorune {
namespace {

/// While a big tile needs n more taps, the board runs n times this much slower.
constexpr float kBigTileSlowdown = 3;

/// Seconds within which two taps count as together.
constexpr float kTogetherSeconds = 0.2f;
constexpr float kHeavyGain = 1.5f;

/// A hold is credited from this many rows above the finger.
constexpr float kHoldHeadStart = 0.5f;
constexpr float kFirstAccompanyCheck = 1.0f / 60;

constexpr int kTapsPerBomb = 10;

} // namespace

void TouchBigBlockObserver::touchCorect(RowNode* row, float time, int column, float) {
    if (row->getType() != RowType::Big) {
        return;
    }
    if (row->taps().empty()) {
        row->speedBeforeTaps = field().speed();
    }
    KMusicBlock& block = *row->place->block;
    block.Play(field().player(), block.GetCellCount() - row->getTouchTimes());
    recordTap(*row, time, column);
    const int left = row->getTouchTimes() - 1;
    row->setTouchTimes(left);
    row->setIsTouched(left < 1);
    // A hall keeps what it has gained; a song goes back to its tempo, which a new section may have just set.
    const float fullSpeed = field().isArena() ? row->speedBeforeTaps : field().baseSpeed();
    schedule<SpeedCmd>(time, fullSpeed / (left < 1 ? 1 : static_cast<float>(left) * kBigTileSlowdown));
    logic().settlement().AddOperate({.kind = RowType::Big, .correct = true, .count = 1});
}

void TouchBigBlockObserver::touchWrong(RowNode* row, float, int column, float) {
    if (row->getType() == RowType::Big) {
        endRunOnWrongTap(*row, RowType::Big, column);
    }
}

void DoubleBlockObserver::touchCorect(RowNode* row, float time, int column, float) {
    if (!row->isPair() || (row->getResultLat() & column) != 0) {
        return;
    }
    recordTap(*row, time, column);
    if (row->getResultLat() != row->getLattice()) {
        schedule<HalfTouchCmd>(time + kTogetherSeconds, *row);
        return;
    }

    const bool together = time - row->taps().front().time <= kTogetherSeconds;
    const bool heavy = row->getType() == RowType::Heavy;
    if (heavy) {
        row->place->block->PlayWithGain(field().player(), KMusicBlock::kAllCells, kHeavyGain);
    } else {
        // Just as the first half falls due, it may have sounded already, and must not sound again.
        const bool bothHalves = together && !row->halfSounded;
        row->place->block->Play(field().player(), bothHalves ? KMusicBlock::kAllCells : 1);
    }
    row->setIsTouched(true);
    logic().settlement().AddOperate({.kind = row->getType(), .correct = together || !heavy, .count = 2});
}

void DoubleBlockObserver::touchWrong(RowNode* row, float, int column, float) {
    if (row->isPair()) {
        endRunOnWrongTap(*row, row->getType(), column);
    }
}

void LongBlockObserver::touchCorect(RowNode* row, float time, int column, float ratio) {
    if (!row->isLong()) {
        return;
    }
    row->place->block->Play(field().player(), KMusicBlock::kAllCells);
    recordTap(*row, time, column);
    row->setTouchTimes(0);
    row->setIsTouched(true);
    CmdManager::getInstance().SetDropCmd(CmdType::LongDead, nullptr);

    // The markers move up with the head start, so the accompaniment keeps time with the press.
    const float headStart = ratio + kHoldHeadStart;
    row->pressDistance = field().distanceAt(time) - headStart;
    if (!row->markers().empty()) {
        row->markers().front().offset += headStart;
    }
    if (row->getType() == RowType::Accompany) {
        schedule<CheckAccompanyCmd>(time + kFirstAccompanyCheck, *row);
    }
}

void LongBlockObserver::touchWrong(RowNode* row, float, int column, float) {
    if (row->isLong()) {
        endRunOnWrongTap(*row, RowType::Long, column);
    }
}

void LongBlockObserver::touchCorectFinish(RowNode* row, float time) {
    if (!row->isLong() || !row->getIsTouched() || row->releaseDistance) {
        return;
    }
    row->releaseDistance = field().distanceAt(time);
    const float held = *row->releaseDistance - row->pressDistance;
    const auto rows = static_cast<int>(std::lround(std::min(held, row->getHeight())));
    logic().settlement().AddOperate(
        {.kind = RowType::Long, .correct = held >= row->getHeight(), .count = rows});
}

void CreateBombObserver::touchCorect(RowNode*, float, int, float) {
    RowNode& top = field().table().back();
    if (engine::random().below(kTapsPerBomb) == 0 && top.getType() == RowType::Normal) {
        top.setType(RowType::Bomb);
        top.setIsTouched(true);
    }
}

} // namespace melorune
