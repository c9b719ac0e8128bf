#pragma once

#include "battle/BattleHudInfo.h"
#include "data/player/CLevelRecord.h"

#include <cstdint>

namespace melorune {

struct CBlockCell;

/// Keeps the score of the run in progress, feeds the in-play display, and at the end stores the result, pays
/// the rewards and opens the result page. The game flow owns it.
class CBattleSettlement {
public:
    void SetArena(bool arena) { m_arena = arena; }
    bool GetArena() const { return m_arena; }

    /// Starts on a new run. `musicId` is the level whose song is played.
    void GiveBattle(int levelId, int musicId, int bpm);
    void restart();

    /// The first tap of the run. Answers the tempo.
    int GetBPMForUI();
    void SetBpm(int bpm);
    /// A new section begins.
    void Samsara(int bpm) { SetBpm(bpm); }
    /// One more section is complete.
    void Inning();
    int completedSections() const { return m_run.completedSections; }

    /// Answers the score that the operation added.
    int AddOperate(const CBlockCell& operation);
    /// Where on the screen the coming operation happens.
    void AddOperatePos(engine::Vec2 position) { m_run.touch = position; }

    /// The run goes on after a death.
    void resume();
    void battleOver();
    /// The game ends between a death and its result page: the run still counts.
    void settleBeforeExit();

    int score() const { return m_run.shown.score; }
    int grade() const;
    int musicId() const { return m_musicId; }
    const std::string& songName() const { return m_run.shown.songName; }
    SettlementState runState() const { return m_run.shown.runState; }

    /// A combo, which a miss sets back to 1 and which grows to 10 at most. No score depends on it.
    int calculateScorePlus(bool hit);
    void restartScorePlus() { m_run.combo = 0; }

private:
    struct Run {
        BattleHudInfo shown;
        engine::Vec2 touch;
        std::array<int, kHighestGrade> thresholds{}; ///< Completed sections, by grade.
        bool graded = false;                         ///< False for a level that the catalogue lacks.
        bool settled = false;
        int completedSections = 0;
        int pickedCoins = 0;
        int pickedHearts = 0;
        int combo = 0;
        CLevelRecord::Ending ending;
        std::int64_t startSecond = 0;
    };

    void recordDeath(const CBlockCell& operation);
    int recordSuccess(const CBlockCell& operation);
    void NotifyHUD();

    /// Stores the run and pays for it.
    CLevelRecord settle();
    CLevelRecord makeRecord() const;
    void payRewards(CLevelRecord& record) const;
    static void reportHallRun(const CLevelRecord& record);

    void describeRun() const;
    void archiveStar();
    void archiveResult(const CLevelRecord& record) const;

    Run m_run;
    int m_musicId = 0;
    bool m_arena = false;
};

} // namespace melorune
