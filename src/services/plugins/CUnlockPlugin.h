#pragma once

#include "services/plugins/IPlugin.h"
#include "services/plugins/LevelUpInfo.h"

#include <optional>
#include <vector>

namespace melorune {

/// Applies the lock rules of the level table: opens songs by player level and by stars, and lists those
/// that are for sale.
class CUnlockPlugin : public IPlugin {
public:
    static constexpr std::string_view kKind = pluginKind::kUnlock;

    std::string_view GetKind() const override { return kKind; }
    /// Opens every song still locked that needs this level or a lower one, and saves the records.
    void onLevelChanged(int level) override;
    /// The same for the songs that need stars.
    void onStarChanged(int stars);

    /// The songs that need exactly this level, or this many stars.
    UnlockedSongs CheckNewUnlockWithLv(int level) const;
    UnlockedSongs CheckNewUnlockWithStar(int stars) const;

    /// Level ids, ascending.
    std::vector<int> GetGoldLevel() const;
    std::vector<int> GetDiamondLevel() const;
    /// The diamond levels, then the gold levels.
    std::vector<int> GetPayLevel() const;
    int GetGoldLevelCount();
    int GetDiamondLevelCount();

private:
    std::optional<int> m_goldLevelCount;
    std::optional<int> m_diamondLevelCount;
};

} // namespace melorune
