/*
 * Judges plain taps and rewards, and drives the run and its sections from taps on rows of every
 * kind. A correct tap first brings the section count and tempo up to its row, then starts or
 * resumes the run, and only then is scored if the row is normal. It must be the first judge
 * called, because the others record taps and read the tempo that it sets.
 */
#include "battle/judges/TouchBlockObserver.h"

#include "battle/CBattleSettlement.h"
#include "battle/CBlockCell.h"
#include "battle/commands/ScrollCmds.h"
#include "battle/commands/SpeedCmds.h"
#include "battle/model/BattleField.h"
#include "core/CLogic.h"
#include "sound/KMusicPlayer.h"

namespace melorune {
namespace {

// A section is `kGrowth` times as fast as the one before at the pivot rate, and gains less above it. Rates
// are in rows a minute.
constexpr double kGrowth = 1.3;
constexpr double kLeastGrowth = 1.04;
constexpr double kGrowthLostPerRate = 0.001;
constexpr double kEarlyPivotRate = 100;
constexpr double kLatePivotRate = 130;
constexpr int kFirstLatePass = 3;

} // namespace

// Works in rows a minute, so that sections with different beats per row compare. For pass 1, 60
// bpm at 0.5 beats is a rate of 120; growth is 1.3 - 20 * 0.001 = 1.28, and 0.5 new beats give
// 76.8, cut to 76.
int TouchBlockObserver::getNewBPM(int pass, int bpm, float oldBeats, float newBeats) {
    const double rate = static_cast<double>(bpm) / oldBeats;
    const double pivot = pass < kFirstLatePass ? kEarlyPivotRate : kLatePivotRate;
    const double growth = std::max(kGrowth - (rate - pivot) * kGrowthLostPerRate, kLeastGrowth);
    return std::max(static_cast<int>(growth * rate * newBeats), 1);
}

void TouchBlockObserver::touchCorect(RowNode* row, float time, int column, float) {
    // Only the first tap on a row gets here, since no column is marked yet.
    if (row->place && row->getResultLat() == 0) {
        followSections(*row->place, time);
    }
    if (field().state() == RunState::Ready) {
        startRun(time);
    }
    field().setState(RunState::Running);

    if (row->getType() != RowType::Normal) {
        return;
    }
    recordTap(*row, time, column);
    row->setTouchTimes(0);
    row->setIsTouched(true);
    if (row->place) {
        row->place->block->Play(field().player(), KMusicBlock::kAllCells);
        logic().settlement().AddOperate({.kind = RowType::Normal, .correct = true, .count = 1});
    }
}

void TouchBlockObserver::startRun(float time) {
    field().start(time);
    AutoMoveCmd::watchBottomRow(time);
    CBattleSettlement& settlement = logic().settlement();
    settlement.SetBpm(settlement.GetBPMForUI());
    if (field().isArena()) {
        schedule<AutoAccelerateCmd>(time + AutoAccelerateCmd::kInterval);
    }
}

void TouchBlockObserver::followSections(const SongPlace& place, float time) {
    // A section of nothing but rests has no tap of its own, and is counted with the next tile.
    CBattleSettlement& settlement = logic().settlement();
    // The last tile also completes its own section: in section 2 the target is 2, and 3 at that
    // tile. The loop relies on Inning raising the count.
    while (settlement.completedSections() < place.section + (place.isLastTile ? 1 : 0)) {
        settlement.Inning();
    }
    // Section 0 never begins here, as the index starts at 0 and setupData has set its tempo.
    if (place.section > field().sectionIndex()) {
        beginSection(place.section, time);
    }
}

void TouchBlockObserver::beginSection(int section, float time) {
    field().setSectionIndex(section);
    if (field().isArena()) {
        return;
    }
    const MusicSection& next = field().song().section(section);
    const int pass = section / field().song().sectionCount();
    // The old tempo and beats must be read before setTempo replaces them.
    const int bpm =
        pass == 0 ? next.bpm : getNewBPM(pass, field().bpm(), field().beatsPerRow(), next.baseBeats);
    field().setTempo(bpm, next.baseBeats);
    logic().settlement().Samsara(bpm);
    field().player().UpdateTime(0);
    // The field has its new tempo at once, but the board keeps its speed until this command has
    // run.
    schedule<ChangeBPMCmd>(time, bpm);
}

void TouchBlockObserver::touchWrong(RowNode* row, float, int column, float) {
    if (row->getType() == RowType::Normal) {
        endRunOnWrongTap(*row, RowType::Normal, column);
    }
}

void TouchBlockObserver::touchReward(RowNode*, float time, RewardRowNode* reward) {
    // A reward is collected once; the time set below marks it as taken.
    if (reward->collectTime) {
        return;
    }
    reward->collectTime = time;
    if (field().inBonusStage()) {
        field().setState(RunState::Running);
    }
    const RowType kind = reward->kind == PickUp::Life ? RowType::RewardLife : RowType::RewardCoin;
    logic().settlement().AddOperate(
        {.kind = kind, .correct = true, .count = 1, .bonusStage = field().inBonusStage()});
}

} // namespace melorune
