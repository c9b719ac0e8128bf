#include "core/CLogic.h"
#include "core/Xtime.h"
#include "data/player/CLevelRecord.h"
#include "engine/io/Text.h"
#include "services/plugins/CSigninPlugin.h"
#include "support/PlayerTest.h"
#include "ui/text/LanguageManage.h"

namespace melorune {
namespace {

class HomeTest : public PlayerTest {
protected:
    /// Taps the first text that reads just so.
    bool clickText(std::string_view wanted) {
        const auto shown = texts();
        const auto found = std::ranges::find(shown, wanted, &Text::text);
        return found != shown.end() && tap(found->box.center()) && seconds(1);
    }
};

TEST_F(HomeTest, TwoQuickTapsOnPlayStartOneRun) {
    ASSERT_TRUE(begin());
    const int lives = state().lives;
    ASSERT_TRUE(press("button_play") && press("button_play") && until(eUI::BattleHud) && play(1));
    EXPECT_EQ(state().lives, lives - 1);
}

TEST_F(HomeTest, ASignInPaysOnce) {
    ASSERT_TRUE(begin() && away(24 * 3600) && start() && until(eUI::HomeTab) && seconds(10));
    while (categoryOf(front()) == UICategory::Dialog) {
        ASSERT_TRUE(back() && seconds(1));
    }
    const auto offer = plugin<CSigninPlugin>().RequestSingin();
    ASSERT_TRUE(offer);
    const State before = state();

    ASSERT_TRUE(down(0, {320, 200}) && move(0, {320, 400}) && move(0, {320, 900}) && seconds(1) && up(0));
    ASSERT_TRUE(clickText("Claim") && seconds(3));
    EXPECT_EQ(state().lives - before.lives, offer->kind == RewardKind::Lives ? offer->amount : 0);
    EXPECT_EQ(state().gold - before.gold, offer->kind == RewardKind::Gold ? offer->amount : 0);
    EXPECT_EQ(state().diamonds, before.diamonds);
    EXPECT_FALSE(shows("Claim"));
}

TEST_F(HomeTest, ASongIsBoughtOnceAndStaysBought) {
    ASSERT_TRUE(begin({.gold = 900}) && open(eUI::CardLockedPay) && seconds(1) && click("Button_pay"));
    EXPECT_EQ(state().gold, 500);
    ASSERT_TRUE(seconds(1) && press("Button_pay") && until(eUI::BattleHud));

    ASSERT_TRUE(startAtHome());
    EXPECT_EQ(state().gold, 500);
    EXPECT_FALSE(isLocked(logic().GetLevelRecord(801)->unlockState));
}

TEST_F(HomeTest, SoundAndLanguageAreKeptOverARestart) {
    ASSERT_TRUE(begin() && click("btn_me") && clickText("Sound"));
    ASSERT_TRUE(clickText("Language") && clickText("Deutsch") && click("button_done"));
    EXPECT_TRUE(shows("Sprache"));
    EXPECT_TRUE(shows("Optionen"));
    EXPECT_FALSE(shows("Settings"));

    ASSERT_TRUE(startAtHome());
    EXPECT_EQ(LanguageManage::getInstance().getsettinglanguageType(), eLanguage::German);
    EXPECT_FALSE(CUserData::instance().GetVolOnOff());
}

TEST_F(HomeTest, TwoQuickTapsBuyOnePackOfLivesEvenIfTheStoreIsLeftAtOnce) {
    ASSERT_TRUE(begin({.gold = 300}) && click("Button_life"));
    const int lives = state().lives;
    ASSERT_TRUE(press("Button_buy1") && press("Button_buy1") && back() && seconds(2));
    EXPECT_EQ(state().lives, lives + 5);
    EXPECT_EQ(state().gold, 80);
}

TEST_F(HomeTest, TheLifeVideoPaysLivesAndNoDiamonds) {
    ASSERT_TRUE(begin() && click("Button_life"));
    const int lives = state().lives;
    ASSERT_TRUE(press("Button_buy4") && seconds(10));
    EXPECT_GT(state().lives, lives);
    EXPECT_EQ(state().diamonds, 0);
}

TEST_F(HomeTest, GoldCostsDiamondsAndAShortfallLeadsToTheirStore) {
    ASSERT_TRUE(begin({.diamonds = 1}) && click("Button_coin") && click("Button_buy1") &&
                click("Button_buy1"));
    EXPECT_EQ(state().gold, 100);
    EXPECT_EQ(state().diamonds, 0);
    EXPECT_TRUE(isOpen(eUI::StoreDiamond));
}

TEST_F(HomeTest, TheFirstPurchaseIsStoredAtOnceAndRemovesItsCard) {
    ASSERT_TRUE(begin() && shows("counts double") && click("Button_diamond") && press("Button_buy2"));
    ASSERT_TRUE(until(eUI::GainDiamond));
    EXPECT_EQ(state().diamonds, 106);
    ASSERT_TRUE(seconds(5));
    EXPECT_EQ(state().diamonds, 106);
    EXPECT_FALSE(shows("counts double"));
}

TEST_F(HomeTest, TheVideoCardCountsDownToMidnightAndThenOffersTheVideoAtOnce) {
    constexpr int kLeftOfTheDay = 30;
    const std::int64_t midnight = Xtime::midnightOf(kStartTime) + Xtime::kSecondsPerDay;
    config().now = midnight - kLeftOfTheDay;
    ASSERT_TRUE(startAtHome([&] {
        CUserData::instance().SetVideoAdCount("5;0");
        CUserData::instance().SetVideoAdTime(std::to_string(midnight - kLeftOfTheDay) + ";0");
    }));
    ASSERT_TRUE(open(eUI::CardVideo) && seconds(1));
    const std::int64_t left = midnight - 1 - Xtime::GetGameSecond();
    EXPECT_EQ(text("Text_time"), engine::format("00:00:%02d", static_cast<int>(left)));

    ASSERT_TRUE(until([this] { return find("button_time") == nullptr; }, "the offer"));
    EXPECT_LE(Xtime::GetGameSecond() - midnight, 1);
    EXPECT_NE(find("Button_buy4"), nullptr);
}

TEST_F(HomeTest, TheVideoCountdownFirstRunsToMidnightAndThenToTheDaysLastSecond) {
    constexpr int kLeftOfTheDay = 3 * 3600 + 5 * 60 + 9;
    const std::int64_t midnight = Xtime::midnightOf(kStartTime) + Xtime::kSecondsPerDay;
    config().now = midnight - kLeftOfTheDay;
    ASSERT_TRUE(startAtHome([&] {
        CUserData::instance().SetVideoAdCount("5;0");
        CUserData::instance().SetVideoAdTime(std::to_string(midnight - kLeftOfTheDay) + ";0");
    }));
    ASSERT_TRUE(open(eUI::CardVideo));
    const auto shownAt = [](std::int64_t end) {
        const auto left = static_cast<int>(end - Xtime::GetGameSecond());
        return engine::format("%02d:%02d:%02d", left / 3600, left / 60 % 60, left % 60);
    };
    EXPECT_EQ(text("Text_time"), shownAt(midnight));
    ASSERT_TRUE(seconds(1));
    EXPECT_EQ(text("Text_time"), shownAt(midnight - 1));
}

} // namespace
} // namespace melorune
