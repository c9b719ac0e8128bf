#pragma once

#include "data/Kinds.h"

#include <map>

namespace melorune {

/// The songs that something opens: their new state by level id.
using UnlockedSongs = std::map<int, eUnlockFlag>;

/// What the level, level-up and songs-unlocked dialogs show.
struct LevelUpInfo {
    UnlockedSongs unlockedSongs{};
    int level = 0;
    /// The level-up dialog pays it when it closes.
    int rewardGold = 0;
    /// Only shown: the energy plugin pays them.
    int rewardLives = 0;

    /// Whether the three fields below are filled. Only the level dialog uses them.
    bool hasProgress = false;
    int shownLevel = 0;
    int exp = 0;
    int nextLevelExp = 0;
};

} // namespace melorune
