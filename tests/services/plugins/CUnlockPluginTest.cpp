#include "services/plugins/CUnlockPlugin.h"

#include "data/player/CLevelRecord.h"
#include "services/ServicesTest.h"
#include "support/Require.h"

namespace melorune {
namespace {

using CUnlockPluginTest = ServicesTest;

TEST_F(CUnlockPluginTest, StarsOpenEverySongUpToTheirNumberForGood) {
    plugin<CUnlockPlugin>().onStarChanged(0);
    EXPECT_EQ(stateOf(5), eUnlockFlag::JustOpenedByStars);
    EXPECT_EQ(stateOf(6), eUnlockFlag::LockedByStars);

    plugin<CUnlockPlugin>().onStarChanged(8);
    relaunch();
    EXPECT_EQ(stateOf(6), eUnlockFlag::JustOpenedByStars);
    EXPECT_EQ(stateOf(7), eUnlockFlag::LockedByStars);
    EXPECT_EQ(stateOf(2), eUnlockFlag::LockedByLevel);
}

TEST_F(CUnlockPluginTest, LevelsLeavePlayedSongsPaidSongsAndHallsAlone) {
    requireRecord(2).unlockState = eUnlockFlag::Open;
    plugin<CUnlockPlugin>().onLevelChanged(24);

    EXPECT_EQ(stateOf(1), eUnlockFlag::JustOpenedByLevel);
    EXPECT_EQ(stateOf(2), eUnlockFlag::Open);
    EXPECT_EQ(stateOf(801), eUnlockFlag::LockedForGold);
    EXPECT_EQ(stateOf(901), eUnlockFlag::LockedByLevel);
}

TEST_F(CUnlockPluginTest, ListsPaidSongsInOrderOfTheirIds) {
    EXPECT_EQ(plugin<CUnlockPlugin>().GetPayLevel(), (std::vector{701, 703, 801}));
    EXPECT_EQ(plugin<CUnlockPlugin>().GetDiamondLevelCount(), 2);
    EXPECT_EQ(plugin<CUnlockPlugin>().GetGoldLevelCount(), 1);
}

} // namespace
} // namespace melorune
