#pragma once

namespace melorune {

/// What a level is: the `Type` column of level.csv.
enum class LevelType {
    None = 0,
    Ordinary = 1, ///< A song that opens by player level or by stars.
    Paid = 2,     ///< A song that is bought; the home page offers it too.
    Hall = 3,     ///< An endless challenge, never listed among the songs.
    Featured = 4, ///< A song that the home page offers and the song count leaves out.
};

/// What opens a level: the `Lock` column of level.csv.
enum class LockKind { None = 0, Level = 1, Gold = 2, Stars = 3, Diamonds = 13 };

/// How far a level has been opened for the player. The locked states equal their `LockKind`.
enum class eUnlockFlag {
    None = 0,
    LockedByLevel = 1,
    LockedForGold = 2,
    LockedByStars = 3,
    Open = 4, ///< Played at least once.
    JustOpenedByLevel = 5,
    OpenedByLevel = 6,
    BoughtWithGold = 8,
    JustOpenedByStars = 9,
    OpenedByStars = 10,
    BoughtWithDiamonds = 12,
    LockedForDiamonds = 13,
};

constexpr bool isLocked(eUnlockFlag state) {
    return state == eUnlockFlag::LockedByLevel || state == eUnlockFlag::LockedForGold ||
           state == eUnlockFlag::LockedByStars || state == eUnlockFlag::LockedForDiamonds;
}

/// What a day's sign-in pays: the `award` column of task.csv.
enum class RewardKind { None = 0, Lives = 1, Gold = 2, Experience = 3 };

/// Grades run from 0, for none, through one to three stars to one to three crowns.
constexpr int kStarGrades = 3;
constexpr int kHighestGrade = 6;

/// The level ids of the two hall challenges.
constexpr int kBeginnerHallId = 901;
constexpr int kSkilledHallId = 902;

/// Songs that are bought have level ids upwards from these.
constexpr int kFirstDiamondSongId = 701;
constexpr int kFirstGoldSongId = 801;

} // namespace melorune
