/*
 * Keeps the state of one run, from its set-up to its rewards and reports. GiveBattle clears the
 * state and loads the level, GetBPMForUI marks the first tap, and AddOperate and Inning then feed
 * in tiles and finished sections, each refreshing the display through NotifyHUD. A death stops the
 * run but does not settle it, so resume can carry on. The run ends through battleOver or
 * settleBeforeExit: both call settle, which stores the record and pays the rewards, and then
 * archiveResult, which reports the outcome from that same record.
 */
#include "battle/CBattleSettlement.h"

#include "analytics/records/CBattleArchive.h"
#include "battle/CBlockCell.h"
#include "battle/Sounds.h"
#include "battle/model/BattleField.h"
#include "core/CLogic.h"
#include "core/GameClient.h"
#include "data/levels/CLevelManager.h"
#include "data/player/CPlayerManger.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/io/Text.h"
#include "platform/NativeUtils.h"
#include "services/plugins/CEconomyPlugin.h"
#include "services/plugins/CEnergyPlugin.h"
#include "services/plugins/CExpPlugin.h"
#include "services/plugins/CRatePlugin.h"
#include "services/plugins/CUnlockPlugin.h"
#include "services/plugins/CWorldRankPlugin.h"
#include "sound/CMusicTrackArchive.h"
#include "ui/UIManager.h"

#include <cmath>
#include <utility>

namespace melorune {
namespace {

constexpr int kDoublePoints = 4;
constexpr int kHeavyPoints = 2;
constexpr int kLongestCombo = 10;
constexpr float kSpeedSteps = 1000;

// A long tile scores its count and one more if it was played correctly, so a count of 3 gives 4 or
// 3. Kinds that are not listed, such as the coin and heart pick-ups, score nothing.
int pointsOf(const CBlockCell& operation) {
    switch (operation.kind) {
    case RowType::Normal:
        return 1;
    case RowType::Long:
        return operation.count + (operation.correct ? 1 : 0);
    case RowType::Big:
        return operation.count;
    case RowType::Double:
        return kDoublePoints;
    case RowType::Heavy:
        return kHeavyPoints;
    default:
        return 0;
    }
}

} // namespace

void CBattleSettlement::restart() {
    m_run = {};
}

void CBattleSettlement::GiveBattle(int levelId, int musicId, int bpm) {
    // Has to come first: it replaces the whole of m_run, including anything set before it.
    restart();
    m_run.shown.levelId = levelId;
    const CLevelManager& levels = CLevelManager::instance();
    const CLevelInfo level = levels.GetLevelInfo(levelId);
    // Without level data there are no thresholds to go by, and grade() stays at 0.
    m_run.graded = level.Id > 0;
    m_run.thresholds = {level.StarOne,  level.StarTwo,  level.StarThree,
                        level.StarFour, level.StarFive, level.StarSix};
    if (const CLevel* const song = levels.GetLevel(musicId)) {
        m_musicId = musicId;
        m_run.shown.songName = song->music.getMusicName();
    }
    SetBpm(bpm);
}

// More than a getter: it sets the run going, starts its clock and reports the first tap. Call it
// once a run, since another call would restart the clock and report again.
int CBattleSettlement::GetBPMForUI() {
    UIManager::instance().notify(eUI::BattleHud, nullptr);
    m_run.shown.runState = SettlementState::Running;
    archiveStar();
    return m_run.shown.bpm;
}

void CBattleSettlement::SetBpm(int bpm) {
    m_run.shown.bpm = bpm;
    m_run.shown.rowType = RowType::None;
    NotifyHUD();
}

void CBattleSettlement::Inning() {
    ++m_run.completedSections;
    NotifyHUD();
}

// Goes down from the highest grade to the first whose threshold is met. With thresholds of 1, 2,
// 3, 5 and higher ones after them, 4 finished sections give grade 3. Points play no part in it.
int CBattleSettlement::grade() const {
    int grade = m_run.graded ? kHighestGrade : 0;
    while (grade > 0 && m_run.completedSections < m_run.thresholds[grade - 1]) {
        --grade;
    }
    return grade;
}

// Returns the points of this operation alone, which is 0 for a fatal one. The stored touch belongs
// to this operation, so it is cleared before the next can pick it up.
int CBattleSettlement::AddOperate(const CBlockCell& operation) {
    m_run.shown.rowType = operation.kind;
    int points = 0;
    if (operation.fatal) {
        recordDeath(operation);
    } else {
        points = recordSuccess(operation);
    }
    m_run.touch = {};
    NotifyHUD();
    field().setScore(score());
    return points;
}

void CBattleSettlement::recordDeath(const CBlockCell& operation) {
    m_run.ending = {static_cast<int>(operation.kind), operation.end.code, operation.end.count};
    // Over but not yet settled: resume can still undo this, and settleBeforeExit looks for exactly
    // this state.
    m_run.shown.runState = SettlementState::Over;
    for (const char* note : kDeathChord) {
        engine::audio().playEffect(note);
    }
}

int CBattleSettlement::recordSuccess(const CBlockCell& operation) {
    const int points = pointsOf(operation);
    BattleHudInfo& shown = m_run.shown;
    shown.score += points;
    // Set to 0 for other kinds, so that the display does not show the points of an earlier long or
    // big tile again.
    shown.points = operation.kind == RowType::Long || operation.kind == RowType::Big ? points : 0;
    shown.touch = m_run.touch;
    shown.bonusStage = operation.bonusStage;
    shown.banner = operation.banner;
    if (m_arena && operation.speed) {
        // Cuts to three decimals and never rounds up: 5.4327 becomes 5432 thousandths, shown as
        // 5.432. An operation without a speed leaves the last one standing.
        shown.arenaSpeed = std::trunc(*operation.speed * kSpeedSteps) / kSpeedSteps;
    }
    // Pick-ups are only counted here; payRewards hands them out when the run is settled.
    m_run.pickedCoins += operation.kind == RowType::RewardCoin ? 1 : 0;
    m_run.pickedHearts += operation.kind == RowType::RewardLife ? 1 : 0;
    return points;
}

void CBattleSettlement::NotifyHUD() {
    m_run.shown.arena = m_arena;
    // Worked out anew on each refresh, so callers change the section count and need not touch the
    // grade.
    m_run.shown.grade = grade();
    UIManager::instance().notify(eUI::BattleHud, m_run.shown);

    // Both start an animation, which the next refresh must not start again.
    m_run.shown.banner = BannerCue::None;
    m_run.shown.touch = {};
}

// A miss sets the combo to 1, not 0. Nine hits after it reach 10, where further hits stay. The
// score is not changed here.
int CBattleSettlement::calculateScorePlus(bool hit) {
    m_run.combo = hit ? std::min(m_run.combo + 1, kLongestCombo) : 1;
    return m_run.combo;
}

void CBattleSettlement::resume() {
    m_run.shown.runState = SettlementState::Running;
    NotifyHUD();
}

// Settling comes first because the result page and the report both need the finished record. The
// last refresh shows the display that the run is over.
void CBattleSettlement::battleOver() {
    const CLevelRecord record = settle();
    UIManager::instance().open(m_arena ? eUI::HallPass : eUI::Success, record);
    NativeUtils::playGamesOver();
    archiveResult(record);
    NotifyHUD();
}

// For a player who leaves after a death without continuing. A run still going, or one already
// settled, is left alone, so its rewards are not paid a second time. No result page is opened
// here.
void CBattleSettlement::settleBeforeExit() {
    if (m_run.shown.runState != SettlementState::Over || m_run.settled) {
        return;
    }
    archiveResult(settle());
    logic().payPendingLevelGold();
}

CLevelRecord CBattleSettlement::settle() {
    m_run.shown.runState = SettlementState::Over;
    m_run.settled = true;
    // The record is made before it is stored, because it is compared with the previous best; the
    // star total is read after that, so that it takes in this run.
    CLevelRecord record = makeRecord();
    logic().player().SetLevelRecord(record);
    record.totalStars = logic().player().GetTotalStar();
    plugin<CUnlockPlugin>().onStarChanged(record.totalStars);
    payRewards(record);
    if (m_arena) {
        reportHallRun(record);
    }
    return record;
}

CLevelRecord CBattleSettlement::makeRecord() const {
    const CLevelRecord* const stored = logic().GetLevelRecord(m_run.shown.levelId);
    // A level without a stored record is compared with an empty one, so its first run sets the
    // bests.
    const CLevelRecord best = stored ? *stored : CLevelRecord{};

    CLevelRecord record;
    record.levelId = m_run.shown.levelId;
    record.songName = songName();
    record.ending = m_run.ending;
    record.unlockState = eUnlockFlag::Open;
    record.firstPlay = logic().player().mirrors().firstPlay;
    record.runScore = score();
    record.runGrade = grade();
    record.runSpeed = m_run.shown.arenaSpeed;
    record.bestScore = std::max(best.bestScore, record.runScore);
    record.grade = std::max(best.grade, record.runGrade);
    record.bestSpeed = std::max(best.bestSpeed, record.runSpeed);
    for (int reached = 1; reached <= record.runGrade; ++reached) {
        // Marks only grades that this run adds: with a best of 2 and a run of 4, grades 3 and 4
        // are marked.
        record.newlyReached[reached] = reached > best.grade;
    }
    return record;
}

void CBattleSettlement::payRewards(CLevelRecord& record) const {
    record.expGained = CExpPlugin::getCanIncreaseEX(record);
    // The record shows one sum: 20 from IncreaseGold and 3 picked coins make 23. The picked coins
    // are credited by a call of their own, below.
    record.goldGained = plugin<CEconomyPlugin>().IncreaseGold(record) + m_run.pickedCoins;
    if (m_run.pickedCoins > 0) {
        plugin<CEconomyPlugin>().GainGold(m_run.pickedCoins);
    }
    if (m_run.pickedHearts > 0) {
        plugin<CEnergyPlugin>().addEnergy(m_run.pickedHearts);
    }
    plugin<CRatePlugin>().countFinishedRun();
    record.levelledUp = plugin<CExpPlugin>().increaseEx(record);
    logic().levelUpPending = record.levelledUp;
}

void CBattleSettlement::reportHallRun(const CLevelRecord& record) {
    auto& ranks = plugin<CWorldRankPlugin>();
    ranks.httpReportEnd(record.levelId);
    // Without rank data the world's best reads as 0, so the run is reported.
    const float worldBest = engine::toFloat(ranks.getModleByMode(record.levelId).first);
    // Equalling the world's best is enough. The best speed compared already includes this run, as
    // makeRecord has taken the larger of the two.
    if (worldBest <= record.bestSpeed || !CUserData::instance().getReporterHigher(record.levelId)) {
        ranks.httpReportBreak(record.levelId, record.runSpeed, record.ending.site, field().touchCount());
    }
}

// Fills in what the first-tap and result reports have in common. The archive is shared, so both
// write these fields again just before reporting.
void CBattleSettlement::describeRun() const {
    auto& archive = CBattleArchive::instance();
    archive.setarena(m_arena);
    archive.setmusic_id(m_musicId);
    archive.setmusic_name(songName());
    archive.setmusic_score(score());
    archive.setplayer_level(CUserData::instance().getUserLevel());
}

void CBattleSettlement::archiveStar() {
    // archiveResult subtracts this to get the playing time. Resuming does not move it, so one
    // count spans all parts of a continued run.
    m_run.startSecond = GameClient::GetGameSecond();
    describeRun();
    reportPlay(PlayAction::FirstTap);
    CMusicTrackArchive::instance().BeginWriteArchive();
}

// Needs a record that settle has finished, as the gold and experience are filled in by payRewards.
// The play result and music_star describe this run, max_score and max_star the best so far.
void CBattleSettlement::archiveResult(const CLevelRecord& record) const {
    describeRun();
    auto& archive = CBattleArchive::instance();
    archive.setplay_result(passStateOfGrade(record.runGrade));
    archive.setmusic_star(record.runGrade);
    archive.setcoin1_num(record.goldGained);
    archive.setexp1_num(record.expGained);
    archive.setdead_tile(record.ending.rowType);
    archive.setdead_site(record.ending.site);
    archive.setdead_block(record.ending.block);
    archive.setdeadtiles_num(record.ending.block);
    archive.settouch_count(field().touchCount());
    archive.setlife1_num(m_arena ? CLogic::kHallLives : CLogic::kSongLives);
    archive.setmusic_time1(static_cast<int>(GameClient::GetGameSecond() - m_run.startSecond));
    archive.setmax_score(record.bestScore);
    archive.setmax_star(record.grade);
    archive.setSpeed(record.runSpeed);
    archive.setbest_speed(record.bestSpeed);
    reportPlay(PlayAction::RunOver);
    // Closes the track record that archiveStar began, so the first tap must have been archived
    // before.
    CMusicTrackArchive::instance().EndWriteArchive(m_arena);
}

} // namespace melorune
