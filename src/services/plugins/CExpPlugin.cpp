/*
 * Turns finished runs into experience and experience into levels, and announces a new level after
 * a delay. `increaseEx` works out the amount, `judgeExp` completes as many levels as it covers and
 * stores level and rest at once, and `Update` tells the other plugins when `m_announceAt` is
 * reached. Until then the stored level is ahead of what they know, a gap that `announceBeforeExit`
 * closes. `judgeUpdateVersion` covers a former top level that can now be completed, and has
 * `Update` open the dialog too.
 */
#include "services/plugins/CExpPlugin.h"

#include "core/Xtime.h"
#include "data/CDataManager.h"
#include "data/levels/CLevelManager.h"
#include "data/player/CLevelRecord.h"
#include "data/player/CUserData.h"
#include "services/plugins/Amounts.h"
#include "services/plugins/CPluginManager.h"
#include "services/plugins/CUnlockPlugin.h"
#include "services/plugins/LevelUpInfo.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace melorune {
namespace {

constexpr int kAnnounceSeconds = 2;
constexpr int kAnnounceSecondsAfterUpdate = 5;
constexpr int kLeastExp = 1;

/// None for the top level, which has no row or is marked with -1.
std::optional<int> expToComplete(int level) {
    const auto* const row = CDataManager::instance().GetDBRow<CLv_Row>(level);
    return row != nullptr && row->getexp() >= 0 ? std::optional(row->getexp()) : std::nullopt;
}

/// Each star pays once; crowns pay nothing.
int firstClearBonus(const CLevel& level, const CLevelRecord& run) {
    // Stars first reached in the same run add up: awards of 10 and 20 give 30.
    int bonus = 0;
    for (int grade = 1; grade <= kStarGrades; ++grade) {
        const auto award = level.clearanceAwards.find(grade);
        if (run.newlyReached[grade] && award != level.clearanceAwards.end()) {
            bonus += award->second.exp;
        }
    }
    return bonus;
}

} // namespace

// The previous values start equal to the current ones, so `levelInfo` shows no progress before the
// first change.
CExpPlugin::CExpPlugin()
    : m_level(CUserData::instance().getUserLevel()),
      m_exp(CUserData::instance().getCurrentEx()),
      m_nextLevelExp(expToComplete(m_level)),
      m_previousLevel(m_level),
      m_previousExp(m_exp) {}

void CExpPlugin::Update(float) {
    if (!m_announceAt || Xtime::GetGameSecond() < *m_announceAt) {
        return;
    }
    // Cleared before the plugins are told, so that each level-up is announced once and a new time
    // set during the call survives.
    m_announceAt.reset();
    CPluginManager::instance().notifyLevelChanged(m_level);

    if (std::exchange(m_levelUpDialogDue, false)) {
        // Pushed first, so that the dialog is there to receive what `notifyUI` sends.
        UIManager::instance().Push(eUI::LevelUp);
        notifyUI();
        UIManager::instance().notify(eUI::TopBar, TopBarInfo{.level = levelInfo()});
    }
}

// Without it, leaving during the delay would lose the announcement: at the next start the plugins
// load the new level directly, and `CEnergyPlugin` would not pay the lives of the levels passed.
void CExpPlugin::announceBeforeExit() {
    if (std::exchange(m_announceAt, std::nullopt)) {
        CPluginManager::instance().notifyLevelChanged(m_level);
    }
}

TopBarInfo::Level CExpPlugin::levelInfo() const {
    return {.level = m_level,
            .previousLevel = m_previousLevel,
            .previousExp = m_previousExp,
            .exp = m_exp,
            .nextLevelExp = getNextLevelExp(),
            .expChanged = m_expChanged};
}

// Works out the amount without crediting it. An unknown level is treated as type `None` and gives
// 0.
int CExpPlugin::getCanIncreaseEX(const CLevelRecord& run) {
    const CLevel* const level = CLevelManager::instance().GetLevel(run.levelId);
    switch (level != nullptr ? level->type : LevelType::None) {
    case LevelType::Ordinary:
    case LevelType::Paid:
        return calculate(level->music.musicLevel, run.runScore, false) + firstClearBonus(*level, run);
    case LevelType::Hall:
        return calculate(level->music.musicLevel, run.runScore, true);
    default:
        return 0;
    }
}

int CExpPlugin::calculate(int musicLevel, int score, bool arena) {
    const auto* const row = CDataManager::instance().GetDBRow<CExp_Row>(musicLevel);
    if (row == nullptr) {
        return kLeastExp;
    }
    const int cap = arena ? row->getPvpMaxScore() : row->getMaxScore();
    // Rounded, then raised to at least 1. With a factor of 0.5 and a cap of 40, a score of 75
    // gives 38, 100 gives 40 and 0 gives 1.
    return std::max(static_cast<int>(std::lround(cappedEarnings(score, row->getScore(), cap))), kLeastExp);
}

bool CExpPlugin::increaseEx(const CLevelRecord& run) {
    return increaseEx(getCanIncreaseEX(run));
}

bool CExpPlugin::increaseEx(int amount) {
    return judgeExp(addToBalance(m_exp, amount));
}

// With 300 experience and levels costing 100 and 250, the first is completed and 200 remain
// towards the second. `m_previousLevel` is set once before the loop, so a jump of several levels
// is shown from where it began.
bool CExpPlugin::judgeExp(int exp) {
    m_previousLevel = m_level;
    while (levelComplete(exp)) {
        // Subtracted before `raiseLevel`, which replaces `m_nextLevelExp` with the cost of the
        // following level.
        exp -= *m_nextLevelExp;
        raiseLevel();
    }
    setExp(exp);
    if (m_level == m_previousLevel) {
        return false;
    }
    // Another level-up during the delay moves the time on, and both are then announced together
    // with the latest level.
    m_announceAt = Xtime::GetGameSecond() + kAnnounceSeconds;
    return true;
}

// Raises the level by one at most. The answer is false when the stored experience does not
// complete the current level.
bool CExpPlugin::judgeUpdateVersion() {
    m_previousLevel = m_level;
    if (!levelComplete(m_exp)) {
        return false;
    }
    raiseLevel();
    // What piled up at the old top level is dropped, or it would buy all the new levels at once.
    setExp(0);
    m_levelUpDialogDue = true;
    m_announceAt = Xtime::GetGameSecond() + kAnnounceSecondsAfterUpdate;
    return true;
}

void CExpPlugin::raiseLevel() {
    CUserData::instance().setUserLevel(++m_level);
    m_nextLevelExp = expToComplete(m_level);
}

// Call it once for each change: a second call would replace `m_previousExp`, the value from which
// the progress is shown.
void CExpPlugin::setExp(int exp) {
    m_previousExp = std::exchange(m_exp, exp);
    m_expChanged = true;
    CUserData::instance().setCurrentEx(exp);
}

// The rewards stand in the row of the level completed, so reaching level 5 shows those of row 4.
// Without that row the reward fields keep their defaults.
LevelUpInfo CExpPlugin::describeLevelUp() const {
    LevelUpInfo info{.unlockedSongs = plugin<CUnlockPlugin>().CheckNewUnlockWithLv(m_level),
                     .level = m_level};
    // A jump of several levels shows, and so pays, the gold of the last one only.
    if (const auto* const completed = CDataManager::instance().GetDBRow<CLv_Row>(m_level - 1)) {
        info.rewardGold = completed->getRewarGold();
        info.rewardLives = completed->getRewarLife();
    }
    return info;
}

void CExpPlugin::notifyUI() const {
    // Built once, so that both screens show the same songs and rewards.
    const LevelUpInfo info = describeLevelUp();
    UIManager::instance().notify(eUI::MusicUnlock, info);
    UIManager::instance().notify(eUI::LevelUp, info);
}

} // namespace melorune
