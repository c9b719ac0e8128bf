#include "services/plugins/CExpPlugin.h"

#include "data/player/CLevelRecord.h"
#include "services/ServicesTest.h"
#include "services/plugins/CEnergyPlugin.h"

namespace melorune {
namespace {

class CExpPluginTest : public ServicesTest {
protected:
    static CExpPlugin& experience() { return plugin<CExpPlugin>(); }
};

TEST_F(CExpPluginTest, ARunEarnsItsRoundedCappedScorePlusEachNewStar) {
    struct Case {
        int level;
        int score;
        int newGrades;
        int exp;
    };
    for (const Case& test : {Case{1, 3, 0, 1},
                             {1, 124, 0, 12},
                             {1, 125, 0, 13},
                             {1, 700, 0, 60},
                             {1, 700, 1, 61},
                             {1, 700, 6, 67},
                             {901, 700, 3, 30},
                             {77, 700, 3, 0}}) {
        CLevelRecord run;
        run.levelId = test.level;
        run.runScore = test.score;
        std::fill_n(run.newlyReached.begin() + 1, test.newGrades, true);
        EXPECT_EQ(CExpPlugin::getCanIncreaseEX(run), test.exp) << test.level << ", " << test.score;
    }
}

TEST_F(CExpPluginTest, AJumpOfTwoLevelsRefillsLivesAndOpensSongsTwoSecondsLater) {
    plugin<CEnergyPlugin>().decreaseEnergy(10);
    EXPECT_FALSE(experience().increaseEx(80));
    EXPECT_TRUE(experience().increaseEx(250));
    EXPECT_EQ(experience().level(), 3);
    EXPECT_EQ(experience().exp(), 30);
    EXPECT_EQ(experience().previousLevel(), 1);
    EXPECT_EQ(experience().previousExp(), 80);

    wait(1);
    EXPECT_EQ(stateOf(2), eUnlockFlag::LockedByLevel);
    wait(1);
    EXPECT_EQ(plugin<CEnergyPlugin>().lives(), 2 + 3);
    EXPECT_FALSE(isOpen(eUI::LevelUp));

    relaunch();
    EXPECT_EQ(experience().level(), 3);
    EXPECT_EQ(experience().exp(), 30);
    EXPECT_EQ(stateOf(2), eUnlockFlag::JustOpenedByLevel);
    EXPECT_EQ(stateOf(3), eUnlockFlag::JustOpenedByLevel);
    EXPECT_EQ(stateOf(4), eUnlockFlag::LockedByLevel);
}

TEST_F(CExpPluginTest, ExperiencePilesUpAtTheTopLevel) {
    experience().increaseEx(600);
    EXPECT_FALSE(experience().increaseEx(9000));
    EXPECT_EQ(experience().level(), 4);
    EXPECT_EQ(experience().getNextLevelExp(), 9000);
}

TEST_F(CExpPluginTest, AnUpdateRaisesOneLevelAndShowsItsDialogAfterFiveSeconds) {
    EXPECT_FALSE(experience().updateVersion());
    user().setCurrentEx(900);
    relaunch();
    EXPECT_TRUE(experience().updateVersion());
    EXPECT_EQ(experience().exp(), 0);

    wait(4);
    EXPECT_FALSE(isOpen(eUI::LevelUp));
    wait(1);
    const auto shown = levelUpsOf(eUI::LevelUp);
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].level, 2);
    EXPECT_EQ(shown[0].rewardGold, 10);
    EXPECT_EQ(shown[0].rewardLives, 2);
    EXPECT_EQ(shown[0].unlockedSongs, (UnlockedSongs{{2, eUnlockFlag::JustOpenedByLevel}}));
}

} // namespace
} // namespace melorune
