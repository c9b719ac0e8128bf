/*
 * Copies a table row into a value that stands on its own, so it remains usable when the shared row
 * object moves on to another key or the table is unloaded. Fields that no column fills keep their
 * defaults. A new column has to be added here as well as to the struct; if it is forgotten, the
 * field silently stays at its default.
 */
#include "data/levels/CLevelInfo.h"

#include "data/tables/Rows.h"

namespace melorune {

CLevelInfo levelInfoOf(const CLevel_Row& row) {
    CLevelInfo info;
    info.Id = row.getId();
    info.Type = row.getType();
    info.Mid = row.getMid();
    info.Name = row.getName();
    info.bgm = row.getbgm();
    info.bpm = row.getbpm();
    info.bpmIncrease = row.getbpmIncrease();
    info.PlusType = row.getPlusType();
    info.PlusTime = row.getPlusTime();
    info.PlusID1 = row.getPlusID1();
    info.PlusID2 = row.getPlusID2();
    info.PlusID3 = row.getPlusID3();
    info.ScoreType = row.getScoreType();
    info.StarOne = row.getStarOne();
    info.StarTwo = row.getStarTwo();
    info.StarThree = row.getStarThree();
    info.StarFour = row.getStarFour();
    info.StarFive = row.getStarFive();
    info.StarSix = row.getStarSix();
    info.RewarLife = row.getRewarLife();
    info.RewarGoalFirst = row.getRewarGoalFirst();
    info.RewarGoal = row.getRewarGoal();
    info.RewarGoalRevise = row.getRewarGoalRevise();
    // Only a negative entry is replaced: -1 becomes 1, while 0 stays 0.
    info.Musiclevel = row.getMusiclevel() < 0 ? 1 : row.getMusiclevel();
    info.Rewar1Exp = row.getRewar1Exp();
    info.Rewar2ExpFirst = row.getRewar2ExpFirst();
    info.Rewar3Exp = row.getRewar3Exp();
    info.Lock = row.getLock();
    info.Needlevel = row.getNeedlevel();
    info.NeedLv = row.getNeedLv();
    info.NeedStar = row.getNeedStar();
    info.NeedGold = row.getNeedGold();
    info.NeedDiamond = row.getNeedDiamond();
    // Integer division drops the remainder: a price of 25 gives 12, and a price of 1 gives 0.
    info.halfDiamondPrice = row.getNeedDiamond() / 2;
    info.Rewar3Gold = row.getRewar3Gold();
    info.Rewar3Goldline = row.getRewar3Goldline();
    info.RewarPro = row.getRewarPro();
    info.RewarID = row.getRewarID();
    info.RewarMax = row.getRewarMax();
    return info;
}

} // namespace melorune
