#pragma once

#include "data/Kinds.h"

#include <string>

namespace melorune {

class CLevel_Row;

/// The list that a song card is shown in.
enum class CardOrigin { None = 0, HomePage = 1, SongList = 2 };

/// One row of level.csv by value, as a run or a song card carries it. The capitalised fields are its columns.
struct CLevelInfo {
    int Id = 0; ///< 0 when there is no such level.
    LevelType Type = LevelType::None;
    int Mid = 0;
    std::string Name;
    int bgm = 0;
    int bpm = 0;
    float bpmIncrease = 0;
    int PlusType = 0;
    int PlusTime = 0;
    int PlusID1 = 0;
    int PlusID2 = 0;
    int PlusID3 = 0;
    int ScoreType = 0;
    int StarOne = 0;
    int StarTwo = 0;
    int StarThree = 0;
    int StarFour = 0;
    int StarFive = 0;
    int StarSix = 0;
    int RewarLife = 0;
    int RewarGoalFirst = 0;
    int RewarGoal = 0;
    int RewarGoalRevise = 0;
    int Musiclevel = 0;
    int Rewar1Exp = 0;
    int Rewar2ExpFirst = 0;
    int Rewar3Exp = 0;
    LockKind Lock = LockKind::None;
    int Needlevel = 0;
    int NeedLv = 0;
    int NeedStar = 0;
    int NeedGold = 0;
    int NeedDiamond = 0;
    int halfDiamondPrice = 0;
    int Rewar3Gold = 0;
    int Rewar3Goldline = 0;
    float RewarPro = 0;
    int RewarID = 0;
    int RewarMax = 0;

    // No table fills these: a list sets them before it binds a card.
    std::string composer;
    int symbol = 0;
    eUnlockFlag unlockState = eUnlockFlag::None;
    CardOrigin cardOrigin = CardOrigin::None;
    bool animate = false;
};

CLevelInfo levelInfoOf(const CLevel_Row& row);

} // namespace melorune
