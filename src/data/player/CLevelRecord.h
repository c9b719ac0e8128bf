#pragma once

#include "data/Kinds.h"

#include <array>
#include <string>

namespace melorune {

/// The player's record of one level, and the outcome of the run of it that has just ended.
struct CLevelRecord {
    /// The tile that ended a run: the kind, end code and end count of its operation.
    struct Ending {
        int rowType = 0;
        int site = 0;
        int block = 0;
    };

    // Stored
    int levelId = 0;
    int songId = 0;
    int bestScore = 0;
    int grade = 0;
    float bestSpeed = 0;
    eUnlockFlag unlockState = eUnlockFlag::LockedByLevel;

    // Kept until the game ends
    Ending ending;

    // Of this run only
    int runScore = 0;
    int runGrade = 0;
    float runSpeed = 0; ///< In tiles a second; 0 for a song.
    std::string songName;
    int totalStars = 0; ///< The sum of all grades after the run.
    /// By grade, 1 to 6: whether this run was the first to reach it.
    std::array<bool, kHighestGrade + 1> newlyReached{};
    int expGained = 0;
    int goldGained = 0;
    bool levelledUp = false;
    bool firstPlay = false;
};

} // namespace melorune
