/*
 * Calls the entry points meant for Java directly from C++ and checks what they return or change in
 * a driven game, first during the logo and then from the home page.
 */
#include "platform/NativeCallbacks.h"

#include "data/player/CUserData.h"
#include "support/GameTest.h"

namespace melorune {
namespace {

using NativeCallbacksTest = GameTest;

TEST_F(NativeCallbacksTest, TheShareFactsAreEmptyDuringTheLogo) {
    ASSERT_TRUE(start());
    EXPECT_EQ(NativeCallbacks::gameInit(), 0);
    EXPECT_EQ(NativeCallbacks::getScoreLevel(), 0);
    EXPECT_EQ(NativeCallbacks::getSongName() + NativeCallbacks::getScore() + NativeCallbacks::getHallLevel(),
              "");
}

TEST_F(NativeCallbacksTest, JavaCannotTakeMoreThanThePlayerHas) {
    ASSERT_TRUE(startAtHome());
    const State before = state();
    // Asking for one life too many changes nothing, whereas asking for too much gold takes what
    // there is and leaves 0.
    NativeCallbacks::modifyEnergy(false, before.lives + 1);
    NativeCallbacks::modifyGold(false, before.gold + 50);
    EXPECT_EQ(state().lives, before.lives);
    EXPECT_EQ(state().gold, 0);
}

TEST_F(NativeCallbacksTest, EveryAdResultButZeroIsCounted) {
    ASSERT_TRUE(startAtHome());
    NativeCallbacks::adStatusCallback(0, AdType::RewardVideo);
    NativeCallbacks::adStatusCallback(2, AdType::Interstitial);
    // The count is kept by result, not by ad type: two types with result 2 bring it to 2.
    NativeCallbacks::adStatusCallback(2, AdType{9});
    EXPECT_EQ(CUserData::instance().getAdSuccess(0), 0);
    EXPECT_EQ(CUserData::instance().getAdSuccess(2), 2);
}

TEST_F(NativeCallbacksTest, TheBackKeyReachesTheOpenPage) {
    ASSERT_TRUE(startAtHome() && seconds(1));
    NativeCallbacks::backKeyClicked();
    EXPECT_TRUE(isOpen(eUI::ExitGame));
}

} // namespace
} // namespace melorune
