/*
 * Plays through the game as a player would, from start-up to a run and back, and checks lives,
 * records and the stack of screens. The steps wait for screens or let time pass, so each depends
 * on the one before. Starting again within a test stands for a relaunch that keeps the player's
 * data.
 */
#include "core/CLogic.h"
#include "data/player/CLevelRecord.h"
#include "services/plugins/CEnergyPlugin.h"
#include "services/plugins/CExpPlugin.h"
#include "support/PlayerTest.h"
#include "ui/UIBase.h"

namespace melorune {
namespace {

using FlowTest = PlayerTest;

TEST_F(FlowTest, OnlyTheFirstLaunchOpensWithTheFirstSong) {
    // The button shows once the notes are loaded, which happens beside the frames.
    ASSERT_TRUE(start() && until(eUI::Opening) &&
                until([this] { return find("button_play") != nullptr; }, "the notes"));
    ASSERT_TRUE(press("button_play") && until(eUI::BattleHud) && play(3));
    EXPECT_EQ(state().score, 3);

    ASSERT_TRUE(start() && untilStarted() && until(eUI::HomeTab));
    EXPECT_FALSE(isOpen(eUI::Opening));
}

TEST_F(FlowTest, ARunCostsItsLivesAndGivesThemBackUntilItsFirstTap) {
    ASSERT_TRUE(begin());
    // Leaves two lives, so that the run below brings them to one and leaving it before a tap
    // restores two.
    plugin<CEnergyPlugin>().decreaseEnergy(state().lives - 2);

    ASSERT_TRUE(level(1) && until(eUI::BattleHud));
    EXPECT_EQ(state().lives, 1);
    ASSERT_TRUE(back() && until(eUI::MusicTab));
    EXPECT_EQ(state().lives, 2);

    plugin<CEnergyPlugin>().decreaseEnergy(1);
    // One life is not enough for this hall: the life store opens and nothing is taken.
    logic().TouchArena(901);
    EXPECT_EQ(front(), eUI::StoreLife);
    EXPECT_EQ(state().lives, 1);
}

TEST_F(FlowTest, TwoPlayButtonsTouchedInOneFrameCostOneRun) {
    ASSERT_TRUE(begin());
    const int lives = state().lives;
    // No frame passes between the two touches, so the second arrives before the first run has
    // opened.
    logic().TouchLevel(1);
    logic().TouchLevel(2);
    ASSERT_TRUE(until(eUI::BattleHud));
    EXPECT_EQ(state().lives, lives - 1);
}

TEST_F(FlowTest, ALevelReachedJustBeforeQuittingStillPaysItsLives) {
    ASSERT_TRUE(begin());
    plugin<CEnergyPlugin>().decreaseEnergy(10);
    const int lives = state().lives;
    // The level is gained but the game is restarted before another frame, so the lives must be
    // paid at the next start.
    ASSERT_TRUE(plugin<CExpPlugin>().increaseEx(100));

    ASSERT_TRUE(startAtHome());
    EXPECT_EQ(state().level, 2);
    EXPECT_GT(state().lives, lives);
}

TEST_F(FlowTest, APauseHoldsTheBoardAndQuittingSettlesNothing) {
    ASSERT_TRUE(begin() && level(1) && play(4));
    const int launches = CUserData::instance().GetStartTimes();
    const int returns = CUserData::instance().GetClockInTimes();

    // Twenty seconds of pause would lose the run if the board kept moving.
    ASSERT_TRUE(back() && seconds(20));
    ASSERT_EQ(front(), eUI::Pause);
    EXPECT_EQ(CUserData::instance().GetClockInTimes(), returns + 1) << "a pause counts as a return";
    ASSERT_TRUE(click("btn_resume") && play(4));
    EXPECT_GE(state().score, 7);
    EXPECT_EQ(CUserData::instance().GetStartTimes(), launches);

    ASSERT_TRUE(away(5) && seconds(20) && play(2)) << "the board waits after an absence too";
    ASSERT_TRUE(back() && seconds(1));
    EXPECT_EQ(CUserData::instance().GetClockInTimes(), returns + 1) << "too soon after the absence to count";
    ASSERT_TRUE(click("btn_quit"));
    EXPECT_FALSE(isOpen(eUI::BattleHud));
    // The run had a score, yet quitting from the pause leaves the record at 0.
    EXPECT_EQ(requireRecord(1).bestScore, 0);
}

TEST_F(FlowTest, TheBackKeyClosesDialogsAndThenOffersToQuit) {
    ASSERT_TRUE(begin() && click("Button_coin"));
    ASSERT_EQ(front(), eUI::StoreCoin);
    ASSERT_TRUE(back() && seconds(1));
    EXPECT_FALSE(isOpen(eUI::StoreCoin));

    ASSERT_TRUE(back() && seconds(1));
    ASSERT_EQ(front(), eUI::ExitGame);
    press("Button_quit");
    EXPECT_TRUE(hasQuit());
}

TEST_F(FlowTest, AScreenThatIsGoneDoesNotStayOnTheStack) {
    ASSERT_TRUE(begin());
    UIManager& screens = UIManager::instance();
    screens.Push(eUI::StoreCoin);
    screens.Push(eUI::NeedRate);
    // The store is already on the stack, so pushing it again does not bring it to the front.
    screens.Push(eUI::StoreCoin);
    ASSERT_EQ(front(), eUI::NeedRate);

    UIBase* const rate = screens.GetUI(eUI::NeedRate);
    ASSERT_NE(rate, nullptr);
    // Takes the screen out of the scene without telling the manager. Pop must then pass over it
    // and close the store beneath.
    rate->removeFromParent();
    EXPECT_EQ(screens.Pop(eUI::ExitGame), eUI::StoreCoin);
    EXPECT_FALSE(isOpen(eUI::StoreCoin));
}

TEST_F(FlowTest, StartUpOpensTheSongsThatAQuickExitLeftLocked) {
    // Sets the level directly, as if the game had ended before the songs were unlocked. Level 2
    // opens song 4 but not yet song 5.
    ASSERT_TRUE(startAtHome([] { CUserData::instance().setUserLevel(2); }));
    EXPECT_FALSE(isLocked(requireRecord(4).unlockState));
    EXPECT_TRUE(isLocked(requireRecord(5).unlockState));
}

} // namespace
} // namespace melorune
