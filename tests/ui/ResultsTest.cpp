#include "core/CLogic.h"
#include "data/player/CLevelRecord.h"
#include "engine/io/Files.h"
#include "support/PlayerTest.h"

namespace melorune {
namespace {

using ResultsTest = PlayerTest;

TEST_F(ResultsTest, AContinueIsPaidOnceAndTheBackKeyThenPauses) {
    ASSERT_TRUE(begin({.diamonds = 10}) && level(1) && play(60) && wrong() && until(eUI::Relive));
    ASSERT_TRUE(seconds(1) && click("Button_2") && play(5));
    EXPECT_EQ(state().diamonds, 8);
    EXPECT_EQ(state().score, 65);
    ASSERT_TRUE(back());
    EXPECT_EQ(front(), eUI::Pause);
}

TEST_F(ResultsTest, NextStartsTheFollowingSongButNeverALockedOne) {
    ASSERT_TRUE(begin() && playToResult(2, 5) && seconds(3) && press("next_again") && seconds(2));
    EXPECT_TRUE(shows("Ode to Joy"));
    ASSERT_TRUE(play(5) && wrong() &&
                until([this] { return !isOpen(eUI::Relive) && isOpen(eUI::Success); }) && seconds(3));
    EXPECT_FALSE(shows("Next song"));
    EXPECT_TRUE(isLocked(logic().GetLevelRecord(4)->unlockState));
}

TEST_F(ResultsTest, ARunPaysTheSameWheneverTheGameIsClosed) {
    const auto click = [this](const char* name) { return seconds(1) && press(name); };
    const std::function<bool()> moments[] = {
        [&] { return until(eUI::LevelUp) && click("Button_receive") && until(eUI::MusicUnlock); },
        [&] { return until(eUI::LevelUp) && back() && seconds(3); },
        [&] { return until(eUI::LevelUp); },
        [&] { return until(eUI::Success); },
        [&] { return until(eUI::Relive); },
        [&] { return back() && frames(5); },
    };
    std::vector<std::tuple<int, int, int>> outcomes;
    for (const auto& untilMoment : moments) {
        const TempFolder fresh;
        config().profile = fresh.path();
        ASSERT_TRUE(startAtHome([] { CUserData::instance().setCurrentEx(45); }));
        ASSERT_TRUE(level(1) && play(60) && wrong() && untilMoment()) << outcomes.size();
        ASSERT_TRUE(startAtHome());
        outcomes.emplace_back(state().level, state().gold, logic().GetLevelRecord(1)->bestScore);
        stop();
    }
    EXPECT_EQ(std::get<0>(outcomes.front()), 2);
    EXPECT_THAT(outcomes, ::testing::Each(outcomes.front()));
}

TEST_F(ResultsTest, TheDaysLastVideoPaysAndGivesWayToTheFirstPurchaseGift) {
    ASSERT_TRUE(startAtHome([] { CUserData::instance().SetVideoAdCount("4;0"); }));
    ASSERT_TRUE(playToResult(1, 3) && seconds(3) && shows("Free") && !shows("Gift"));
    ASSERT_TRUE(press("Button_ad") && seconds(10));
    EXPECT_GT(state().diamonds, 0);
    EXPECT_FALSE(isOpen(eUI::MoreDiamond));
    EXPECT_FALSE(shows("Free"));
    EXPECT_TRUE(shows("Gift"));
}

TEST_F(ResultsTest, EachRunSharesItsOwnPictureAndThePageComesBack) {
    config().window = engine::kScreenSize;
    ASSERT_TRUE(begin());
    for (const int tiles : {3, 6}) {
        ASSERT_TRUE(playToResult(1, tiles) && seconds(3) && press("share_again") && seconds(6));
        EXPECT_EQ(front(), eUI::Success);
    }
    std::set<std::optional<std::string>> pictures;
    for (const auto& file : std::filesystem::directory_iterator(profile() / "shares")) {
        pictures.insert(engine::readFile(file));
    }
    EXPECT_EQ(pictures.size(), 2U);
}

} // namespace
} // namespace melorune
