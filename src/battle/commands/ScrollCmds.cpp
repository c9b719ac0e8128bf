/*
 * Drives the board by commands that queue their own successors. AutoMoveCmd falls due when the
 * bottom row has left; it ends the run if that row was not tapped, else it shifts the rows and
 * queues the next mover, the long tile's deadline and the background's cues. Distances are in rows
 * and become times by dividing by the speed of the moment, so a change of speed or position calls
 * for `retimeBoard`. Stage changes reach the row generator through commands of their own, delayed
 * to fit the banner.
 */
#include "battle/commands/ScrollCmds.h"

#include "battle/CBattleSettlement.h"
#include "battle/CBlockCell.h"
#include "battle/DumpWriter.h"
#include "battle/Sounds.h"
#include "battle/commands/TouchCmds.h"
#include "battle/model/BattleField.h"
#include "core/CLogic.h"
#include "engine/audio/AudioPlayer.h"

#include <cmath>

namespace melorune {
namespace {

/// The rows that a long tile may scroll below the board before it is pressed.
constexpr float kLongTileGrace = 1.5f;

/// The first row of a stage leaves the board no sooner than this after the stage's banner.
constexpr float kBonusLeadSeconds = 2.3466668f;
constexpr float kEndlessLeadSeconds = 2.9333334f;
/// A stage's change reaches the field's list of background tasks this long after its banner. The background
/// lets it pass: the song's own ground stays through every stage.
constexpr float kBonusTaskDelay = 0.2f;
constexpr float kEndlessTaskDelay = 0.1f;

constexpr float kCloudStepSeconds = 1.0f / 33;

constexpr float kCheatBigTapInterval = 0.018f;
constexpr float kCheatPairInterval = 0.01f;

// The rows already on the table take part of the lead. With 6 rows at speed 3 they last 2 seconds,
// so a lead of 2.35 leaves a wait of 0.35; at speed 2 they last 3 seconds and the stage starts at
// once.
float timeOfStage(float now, float leadSeconds) {
    return now + std::max(leadSeconds - static_cast<float>(field().table().size()) / field().speed(), 0.0f);
}

/// Shows the stage's banner now, and leaves the stage's change among the background tasks at `taskTime`.
void announceStage(float taskTime, BGAnimationType stage, BannerCue banner) {
    // With the distance taken at `taskTime` and a length of 0, the constructor's formula gives
    // `taskTime` itself. The task holds no slot, so `retimeBoard` leaves it alone.
    schedule<AddBGTaskCmd>(taskTime, field().distanceAt(taskTime), 0, stage,
                           BackgroundTaskNode::kNoAnimation);
    logic().settlement().AddOperate({.banner = banner});
}

void dieOfMiss(RowNode& row, EndBlock end) {
    field().die(row, 0);
    logic().settlement().AddOperate({.kind = row.getType(), .fatal = true, .end = end, .tag = "miss"});
}

} // namespace

// The mover is due when the rest of the row has scrolled by: height 1, offset 0.25 and speed 3
// give 0.25 seconds. Calling this again is harmless, because each slot drops the command it held.
void AutoMoveCmd::watchBottomRow(float now) {
    RowNode& bottom = field().table().front();
    const float offset = field().offsetAt(now);
    scheduleIn<AutoMoveCmd>(CmdType::Mover, now + (bottom.getHeight() - offset) / field().speed());
    if (bottom.isLong() && !bottom.getIsTouched()) {
        // Counted from where the tile met the board's lower edge, the same however often it is re-timed.
        const float startDistance = field().distanceAt(now) - offset;
        scheduleIn<LongDeadCmd>(CmdType::LongDead, now + (kLongTileGrace - offset) / field().speed(),
                                startDistance, bottom);
    }
}

// Queued commands hold fixed times, which go stale as soon as the speed or the offset changes.
void AutoMoveCmd::retimeBoard(float now) {
    for (const CmdType slot : {CmdType::Transition, CmdType::Loop}) {
        if (const BaseTimeCmd* const cue = CmdManager::getInstance().getDropCmd(slot)) {
            // The cast relies on these two slots holding nothing but AddBGTaskCmd.
            static_cast<const AddBGTaskCmd*>(cue)->retime(now);
        }
    }
    watchBottomRow(now);
}

void AutoMoveCmd::execute() {
    RowNode& bottom = field().table().front();
    if (!bottom.getIsTouched()) {
        // No new mover is queued after a miss, so the chain ends here.
        dieOfMiss(bottom, field().recordEnd(bottom, bottom.getType()));
        return;
    }
    field().scrollTo(time());
    // The leaving row is examined while it is still the table's front. The two calls after
    // `shiftRows` need the new board: one reads its bottom row, the other its top row.
    changeStageAfter(bottom);
    field().shiftRows();
    watchBottomRow(time());
    cueBackground();
}

// The last block of the last section leads to the bonus stage while the generator is not looping.
// Once it loops, the same block brings the endless stage instead, except in the arena. The row
// that ends the bonus stage leads there in the arena too.
void AutoMoveCmd::changeStageAfter(const RowNode& leaving) const {
    const bool endsFirstPass = leaving.place && leaving.place->isLastBlock &&
                               leaving.place->section == field().song().sectionCount() - 1;
    if (endsFirstPass && !field().generator().isLooping()) {
        changeBattleToBounus();
    } else if ((endsFirstPass && !field().isArena()) || leaving.endsBonusStage) {
        changeBounusToBattle();
    }
}

// Banner and music start at once, but the bonus rows wait for BounusStageCmd, as the rows on the
// table have yet to leave.
void AutoMoveCmd::changeBattleToBounus() const {
    schedule<BounusStageCmd>(timeOfStage(time(), kBonusLeadSeconds));
    announceStage(time() + kBonusTaskDelay, BGAnimationType::BonusBegins, BannerCue::BonusTime);
    engine::audio().playBackgroundMusic(kBonusMusic, true);
}

void AutoMoveCmd::changeBounusToBattle() const {
    schedule<BackToBattleCmd>(timeOfStage(time(), kEndlessLeadSeconds));
    announceStage(time() + kEndlessTaskDelay, BGAnimationType::BonusEnds, BannerCue::EndlessRush);
    CLogic::playSilence();
}

// Looks at the top row of the table and times the cues by how far the board must still scroll
// until that row comes into view.
void AutoMoveCmd::cueBackground() const {
    const TableNode& table = field().table();
    const RowNode& top = table.back();
    // A row without a place in the song belongs to no section, so it has nothing to cue.
    if (!top.place) {
        return;
    }
    const BattleSong& song = field().song();
    const float distance = field().distanceAt(time());
    const float rowsUntilSeen = table.heightBelow(&top) - kVisibleRows;

    // The cue's offset is in seconds and is turned into rows here: 0.5 at speed 4 adds 2 rows.
    // Later retimings keep those 2 rows.
    if (const auto cue = field().bridgeCue(top.place->section); cue && cue->blockIndex == top.place->index) {
        scheduleIn<AddBGTaskCmd>(CmdType::Transition, time(), distance,
                                 rowsUntilSeen + cue->offset * field().speed(), BGAnimationType::Transition,
                                 song.section(top.place->section).bridgeAniId);
    }
    // Adding the row's height delays the next section's loop until the last block is in view up to
    // its upper edge. An `aniId` of 0 queues nothing.
    if (const int next = song.section(top.place->section + 1).aniId; next != 0 && top.place->isLastBlock) {
        scheduleIn<AddBGTaskCmd>(CmdType::Loop, time(), distance, rowsUntilSeen + top.getHeight(),
                                 BGAnimationType::Loop, next);
    }
}

void AutoMoveCmd::cheat(RowNode& row, float time) {
    const auto tap = [&row](float when, int column) {
        schedule<AcadeTouchCmd>(when, row, column, AcadeTouchCmd::kMidRow, TileTouchType::Tap);
    };
    if (row.getType() == RowType::Big) {
        for (int count = 0; count < row.getTouchTimes(); ++count) {
            tap(time + static_cast<float>(count) * kCheatBigTapInterval, columnBit(2));
        }
        return;
    }
    // Queued before the loop below advances `time`, so the hold is counted from the first tap. A
    // height of 3 at base speed 6 ends 0.5 seconds after it.
    if (row.isLong()) {
        // A finishing touch is judged without its column, so it carries the first, like a lifted finger's.
        schedule<AcadeTouchCmd>(time + row.getHeight() / field().baseSpeed(), row, columnBit(0), 0,
                                TileTouchType::Finish);
    }
    // Tiles in columns 0 and 2 are tapped at `time` and 0.01 seconds later.
    for (int index = 0; index < kColumns; ++index) {
        if ((row.getLattice() & columnBit(index)) != 0) {
            tap(time, columnBit(index));
            time += kCheatPairInterval;
        }
    }
}

// The tile may have been pressed since this was queued, so its state is read again when the
// command falls due.
void LongDeadCmd::execute() {
    // Unlike a miss, it records no place in the song: the run's ending has code and count 0, and the dead
    // tile and site that the continue offer reports stay those of an earlier death.
    if (!row().getIsTouched()) {
        dieOfMiss(row(), {});
    }
}

// Only the rows still to scroll are timed. With start 10, length 6 and distance 12 now, 4 rows
// remain: 2 seconds at speed 2. If the board is already past the point, the time lies before `now`
// and the next update executes it.
AddBGTaskCmd::AddBGTaskCmd(float now, float startDistance, float length, BGAnimationType type,
                           int animationId)
    : BaseTimeCmd(now + (length - (field().distanceAt(now) - startDistance)) / field().speed()),
      m_startDistance(startDistance),
      m_length(length),
      m_type(type),
      m_animationId(animationId) {}

// Judged when the task is due, not when it is queued. With 3 sections, transition and loop tasks
// pass during sections 0 and 1 and are discarded in section 2; a stage's own tasks always pass.
void AddBGTaskCmd::execute() {
    const bool followsSections = m_type == BGAnimationType::Transition || m_type == BGAnimationType::Loop;
    if (!followsSections || field().sectionIndex() < field().song().sectionCount() - 1) {
        field().pushTask(m_type, m_animationId);
    }
}

// Start and length stay as they were, so rows already scrolled still count. `scheduleIn` builds
// the new command before it drops this one, so the fields are read in time. Any type but Loop
// lands in the Transition slot, so a stage's task must not be retimed.
void AddBGTaskCmd::retime(float now) const {
    scheduleIn<AddBGTaskCmd>(m_type == BGAnimationType::Loop ? CmdType::Loop : CmdType::Transition, now,
                             m_startDistance, m_length, m_type, m_animationId);
}

void LongDeadCmd::toJsonValue(DumpWriter& writer) const {
    BaseTimeCmd::toJsonValue(writer);
    writer.field("startDis", m_startDistance);
}

void AddBGTaskCmd::toJsonValue(DumpWriter& writer) const {
    BaseTimeCmd::toJsonValue(writer);
    writer.field("animID", m_animationId);
    writer.field("startDis", m_startDistance);
    writer.field("animationType", static_cast<int>(m_type));
    writer.field("length", m_length);
}

void BounusStageCmd::execute() {
    field().generator().beginBonusStage();
}

void BackToBattleCmd::execute() {
    field().generator().endBonusStage();
}

// Each step queues the next one while the row at index 1 is already tapped; with height 2 and
// speed 4 that is 0.5 seconds later. These steps hold no slot, so `retimeBoard` does not adjust
// them.
void StopMovingCmd::execute() {
    field().scrollTo(time());
    field().shiftRows();
    TableNode& table = field().table();
    if (table[1].getIsTouched()) {
        schedule<StopMovingCmd>(time() + table[1].getHeight() / field().speed());
    } else {
        table.moving = false;
    }
}

void MoveCloudCmd::execute() {
    // Without a cloud node nothing is queued again, and the animation ends.
    if (auto* const cloud = dynamic_cast<CloudNode*>(field().getNode(BattleField::kCloudNode))) {
        // Advances by the time since the last update, so an uneven step does not change the pace,
        // and wraps at the period.
        cloud->phase = std::fmod(cloud->phase + time() - cloud->getLastUpdateTime(), CloudNode::kPeriod);
        // Progress runs from 1 at phase 0 down to 0 at half the period and back up; at a quarter
        // it is 0.5.
        cloud->progress = std::abs(1 - 2 * cloud->phase / CloudNode::kPeriod);
        cloud->setLastUpdateTime(time());
        schedule<MoveCloudCmd>(time() + kCloudStepSeconds);
    }
}

} // namespace melorune
