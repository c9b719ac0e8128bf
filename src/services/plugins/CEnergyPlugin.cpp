/*
 * Keeps the number of lives in memory, writes each change through to the player's data, and
 * refills the lives by elapsed time. `Update` compares the clock with the stored start of the
 * countdown, so time spent with the game closed is paid by the same arithmetic as time in play.
 * Spending does not touch the countdown: the next `Update` sees the count below the maximum and
 * starts one if none is running.
 */
#include "services/plugins/CEnergyPlugin.h"

#include "core/Notifications.h"
#include "core/TopBarInfo.h"
#include "core/Xtime.h"
#include "data/CDataManager.h"
#include "data/player/CUserData.h"
#include "engine/io/Log.h"
#include "engine/scene/NotificationCenter.h"
#include "services/plugins/Amounts.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <utility>

namespace melorune {
namespace {

constexpr int kAdRewardLives = 5;

/// The row of that level, or for a level that has none the last of the unbroken run of rows from level 1.
const CLife_Row* lifeRow(int level) {
    CDataManager& data = CDataManager::instance();
    if (const auto* const row = data.GetDBRow<CLife_Row>(level)) {
        return row;
    }
    // With rows 1 to 30, level 35 uses row 30. If row 1 is missing too, the result is null and
    // `updateSelf` leaves the limits as they are.
    int highest = 0;
    while (data.GetDBRow<CLife_Row>(highest + 1) != nullptr) {
        ++highest;
    }
    return highest > 0 ? data.GetDBRow<CLife_Row>(highest) : nullptr;
}

} // namespace

CEnergyPlugin::CEnergyPlugin()
    : m_level(CUserData::instance().getUserLevel()),
      m_lastRecovery(CUserData::instance().GetLastRecovery()),
      m_lives(CUserData::instance().GetCurHP()) {
    updateSelf();
    // Lives already missing at the start mean that a countdown was under way. Marking it as
    // running keeps `Update` from restarting it and losing the time that has passed.
    m_recovering = m_lives < m_maxLives;
}

void CEnergyPlugin::updateSelf() {
    if (const CLife_Row* const row = lifeRow(m_level)) {
        m_maxLives = row->getLife();
        // `Update` divides by this figure, so a row with 0 or less is reported and the earlier
        // positive value stays.
        if (row->getLifeRecovery() > 0) {
            m_recoverySeconds = row->getLifeRecovery();
        } else {
            engine::log::badContent("table", "life.csv", "LifeRecovery must be positive");
        }
    }
    // A negative stored count marks a player who has no lives on record yet.
    const bool firstStart = m_lives < 0;
    if (firstStart) {
        setLives(m_maxLives);
        setLastRecovery(Xtime::GetGameSecond());
    }
}

void CEnergyPlugin::Update(float) {
    if (m_lives >= m_maxLives) {
        notifyUI(0);
        // Cleared at the maximum, so that the next spend begins a full countdown.
        m_recovering = false;
        return;
    }
    if (!m_recovering) {
        startRecovery(0);
        m_recovering = true;
    }
    // Negative while the clock is set back, which only makes the wait longer.
    const std::int64_t elapsed = Xtime::GetGameSecond() - m_lastRecovery;
    // With 1000 seconds a life and 2500 elapsed, 2 lives are due, 500 seconds count towards the
    // next and 500 are left to show. At -300 elapsed the wait shown is 1300 and no life is due.
    const auto towardsNext = static_cast<int>(elapsed % m_recoverySeconds);
    notifyUI(m_recoverySeconds - towardsNext);

    if (const std::int64_t gained = elapsed / m_recoverySeconds; gained > 0) {
        // Limited before the cast, since a long absence could exceed an int.
        increaseEnergy(static_cast<int>(std::min<std::int64_t>(gained, m_maxLives)));
        startRecovery(towardsNext);
    }
}

// The new limits come first, so that the lives paid below are measured against the new maximum.
// Going from level 3 to 5 pays the rows 3 and 4.
void CEnergyPlugin::onLevelChanged(int level) {
    const int oldLevel = std::exchange(m_level, level);
    updateSelf();
    for (int passed = oldLevel; passed < level; ++passed) {
        if (const auto* const row = CDataManager::instance().GetDBRow<CLv_Row>(passed)) {
            increaseEnergy(row->getRewarLife());
        }
    }
}

// All or nothing: with 3 lives, a request for 5 changes nothing.
bool CEnergyPlugin::decreaseEnergy(int count) {
    if (m_lives < count) {
        return false;
    }
    setLives(addToBalance(m_lives, -std::int64_t{count}));
    return true;
}

void CEnergyPlugin::addEnergy(int count) {
    setLives(addToBalance(m_lives, count));
}

void CEnergyPlugin::increaseEnergy(int count) {
    // Without this test, a player holding 15 lives from `addEnergy` with a maximum of 10 would be
    // cut down to 10.
    if (m_lives < m_maxLives) {
        setLives(std::min(addToBalance(m_lives, count), m_maxLives));
    }
}

void CEnergyPlugin::addADReward() {
    addEnergy(kAdRewardLives);
    engine::notifications().post(notification::kAdReward, std::string("AdReward_Notify msg"));
}

void CEnergyPlugin::startRecovery(std::int64_t elapsed) {
    // While the clock stands before the last start, that start is kept. Moving it back would make
    // extra lives due once the clock is put right.
    if (const std::int64_t now = Xtime::GetGameSecond(); now >= m_lastRecovery) {
        setLastRecovery(now - elapsed);
    }
}

void CEnergyPlugin::notifyUI(int secondsLeft) const {
    const TopBarInfo info{.lives = TopBarInfo::Lives{m_lives, m_maxLives, secondsLeft}};
    UIManager::instance().notify(eUI::TopBar, info);
    UIManager::instance().notify(eUI::StoreLife, info);
}

void CEnergyPlugin::setLives(int lives) {
    m_lives = lives;
    CUserData::instance().SetCurHP(lives);
}

void CEnergyPlugin::setLastRecovery(std::int64_t time) {
    m_lastRecovery = time;
    CUserData::instance().SetLastRecovery(static_cast<int>(time));
}

} // namespace melorune
