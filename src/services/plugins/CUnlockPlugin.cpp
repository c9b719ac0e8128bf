/*
 * Turns the locks of the level table into opened songs and lists of levels for sale. A `Rule`
 * describes one kind of progress lock, so player level and stars share the same code:
 * `songsNeeding` filters the table by a range of needs, and `openSongs` applies the result to the
 * player's records and saves them. The two `CheckNewUnlock` queries use the same filter with a
 * range of one value and change no record. Gold and diamond locks are only listed and counted
 * here.
 */
#include "services/plugins/CUnlockPlugin.h"

#include "core/CLogic.h"
#include "data/CDataManager.h"
#include "data/player/CPlayerManger.h"

#include <algorithm>

namespace melorune {
namespace {

/// A lock that progress opens.
struct Rule {
    LockKind lock;
    // Points to the getter of the column that holds the need, so that one filter serves both
    // rules.
    int (CLevel_Row::*need)() const;
    /// A song that needs less than this is never opened.
    int leastNeed;
    eUnlockFlag locked;
    eUnlockFlag opened;
};

constexpr Rule kByLevel{LockKind::Level, &CLevel_Row::getNeedLv, 1, eUnlockFlag::LockedByLevel,
                        eUnlockFlag::JustOpenedByLevel};
constexpr Rule kByStars{LockKind::Stars, &CLevel_Row::getNeedStar, 0, eUnlockFlag::LockedByStars,
                        eUnlockFlag::JustOpenedByStars};

UnlockedSongs songsNeeding(const Rule& rule, int least, int most) {
    UnlockedSongs songs;
    for (const CLevel_Row& row : CDataManager::instance().allRows<CLevel_Row>()) {
        const int need = (row.*rule.need)();
        if (need >= least && need <= most && row.getLock() == rule.lock &&
            row.getType() == LevelType::Ordinary) {
            songs.emplace(row.getId(), rule.opened);
        }
    }
    return songs;
}

void openSongs(const Rule& rule, int reached) {
    CPlayerManger& player = logic().player();
    // Both ends count. At level 5 this takes needs 1 to 5, not just 5, so a jump over several
    // levels leaves no song behind. A need of 0 is taken by the star rule but not by the level
    // rule.
    for (const auto& [id, opened] : songsNeeding(rule, rule.leastNeed, reached)) {
        CLevelRecord* const record = player.GetLevelRecord(id);
        // Only a song still in this rule's locked state changes, so one opened earlier keeps its
        // state when the call is repeated. Songs without a record are passed over.
        if (record != nullptr && record->unlockState == rule.locked) {
            record->unlockState = opened;
        }
    }
    player.SaveRecord();
}

std::vector<int> levelsLockedBy(LockKind lock) {
    std::vector<int> ids;
    for (const CLevel_Row& row : CDataManager::instance().allRows<CLevel_Row>()) {
        if (row.getLock() == lock) {
            ids.push_back(row.getId());
        }
    }
    std::ranges::sort(ids);
    return ids;
}

// Counts on the first call and keeps the number, which relies on the locks in the table staying
// the same afterwards.
int countOnce(std::optional<int>& count, LockKind lock) {
    if (!count) {
        count = static_cast<int>(levelsLockedBy(lock).size());
    }
    return *count;
}

} // namespace

void CUnlockPlugin::onLevelChanged(int level) {
    openSongs(kByLevel, level);
}

void CUnlockPlugin::onStarChanged(int stars) {
    openSongs(kByStars, stars);
}

// After a jump from level 3 to 5, asking for 5 leaves out the songs that need 4; ask once for each
// level gained.
UnlockedSongs CUnlockPlugin::CheckNewUnlockWithLv(int level) const {
    return songsNeeding(kByLevel, level, level);
}

UnlockedSongs CUnlockPlugin::CheckNewUnlockWithStar(int stars) const {
    return songsNeeding(kByStars, stars, stars);
}

std::vector<int> CUnlockPlugin::GetGoldLevel() const {
    return levelsLockedBy(LockKind::Gold);
}

std::vector<int> CUnlockPlugin::GetDiamondLevel() const {
    return levelsLockedBy(LockKind::Diamonds);
}

std::vector<int> CUnlockPlugin::GetPayLevel() const {
    std::vector<int> ids = GetDiamondLevel();
    std::ranges::copy(GetGoldLevel(), std::back_inserter(ids));
    return ids;
}

int CUnlockPlugin::GetGoldLevelCount() {
    return countOnce(m_goldLevelCount, LockKind::Gold);
}

int CUnlockPlugin::GetDiamondLevelCount() {
    return countOnce(m_diamondLevelCount, LockKind::Diamonds);
}

} // namespace melorune
