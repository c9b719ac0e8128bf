/*
 * Drives the home tab, its stores and its settings by taps, and compares the player's state before
 * and after. Tests about what is kept start the game a second time and read the values again. The
 * video tests choose the clock and the stored video time before the start, so that midnight is a
 * known distance away. The last two tests skip the taps and send the tab a HomePageInfo through
 * UIManager, then inspect the title or the list of cards that results.
 */
#include "core/HomePageInfo.h"
#include "core/Xtime.h"
#include "data/levels/CLevelManager.h"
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
        // False when no text matches or the tap fails, which suits the ASSERT_TRUE chains. The
        // second that follows gives the tap time to take effect before the caller looks.
        return found != shown.end() && tap(found->box.center()) && seconds(1);
    }
};

TEST_F(HomeTest, TwoQuickTapsOnPlayStartOneRun) {
    ASSERT_TRUE(begin());
    const int lives = state().lives;
    // The test lets no time pass between the two presses. Playing on for a second gives a double
    // charge the chance to show in the lives.
    ASSERT_TRUE(press("button_play") && press("button_play") && until(eUI::BattleHud) && play(1));
    EXPECT_EQ(state().lives, lives - 1);
}

TEST_F(HomeTest, ASignInPaysOnce) {
    ASSERT_TRUE(begin() && away(24 * 3600) && start() && until(eUI::HomeTab) && seconds(10));
    // Dialogs may lie over the home tab after a day away. Each back key closes one, until the
    // front screen is of another kind.
    while (categoryOf(front()) == UICategory::Dialog) {
        ASSERT_TRUE(back() && seconds(1));
    }
    // Read before the claim, because the expected gain depends on the kind and amount of the
    // offer.
    const auto offer = plugin<CSigninPlugin>().RequestSingin();
    ASSERT_TRUE(offer);
    const State before = state();

    // Drags the list up to bring the offer into reach. The finger rests for a second before it
    // lifts, so the list is not let go in full motion.
    ASSERT_TRUE(down(0, {320, 200}) && move(0, {320, 400}) && move(0, {320, 900}) && seconds(1) && up(0));
    ASSERT_TRUE(clickText("Claim") && seconds(3));
    // Just the counter of the offered kind may grow; for a gold offer the lives must stay as they
    // were, and the other way round.
    EXPECT_EQ(state().lives - before.lives, offer->kind == RewardKind::Lives ? offer->amount : 0);
    EXPECT_EQ(state().gold - before.gold, offer->kind == RewardKind::Gold ? offer->amount : 0);
    EXPECT_EQ(state().diamonds, before.diamonds);
    EXPECT_FALSE(shows("Claim"));
}

TEST_F(HomeTest, ASongIsBoughtOnceAndStaysBought) {
    ASSERT_TRUE(begin({.gold = 900}) && open(eUI::CardLockedPay) && seconds(1) && click("Button_pay"));
    EXPECT_EQ(state().gold, 500);
    // The same button now starts the song instead of selling it, so the 500 left of the 900 must
    // still be there after the restart.
    ASSERT_TRUE(seconds(1) && press("Button_pay") && until(eUI::BattleHud));

    ASSERT_TRUE(startAtHome());
    EXPECT_EQ(state().gold, 500);
    EXPECT_FALSE(isLocked(requireRecord(801).unlockState));
}

TEST_F(HomeTest, SoundAndLanguageAreKeptOverARestart) {
    ASSERT_TRUE(begin() && click("btn_me") && clickText("Sound"));
    ASSERT_TRUE(clickText("Language") && clickText("Deutsch") && click("button_done"));
    // The texts must change at once, without the restart that follows.
    EXPECT_TRUE(shows("Sprache"));
    EXPECT_TRUE(shows("Optionen"));
    EXPECT_FALSE(shows("Settings"));

    // Starting again shows that both choices were stored and not just held in memory.
    ASSERT_TRUE(startAtHome());
    EXPECT_EQ(LanguageManage::getInstance().getsettinglanguageType(), eLanguage::German);
    EXPECT_FALSE(CUserData::instance().GetVolOnOff());
}

TEST_F(HomeTest, TwoQuickTapsBuyOnePackOfLivesEvenIfTheStoreIsLeftAtOnce) {
    ASSERT_TRUE(begin({.gold = 300}) && click("Button_life"));
    const int lives = state().lives;
    // The store is left right after the second press, while the purchase may still be under way;
    // the two seconds let it finish. One pack costs 220, so 300 leaves 80, and a second pack would
    // show in the lives.
    ASSERT_TRUE(press("Button_buy1") && press("Button_buy1") && back() && seconds(2));
    EXPECT_EQ(state().lives, lives + 5);
    EXPECT_EQ(state().gold, 80);
}

TEST_F(HomeTest, TheLifeVideoPaysLivesAndNoDiamonds) {
    ASSERT_TRUE(begin() && click("Button_life"));
    const int lives = state().lives;
    ASSERT_TRUE(press("Button_buy4") && seconds(10));
    // How many lives the video pays is left open; what matters is that it pays lives and leaves
    // the diamonds at zero.
    EXPECT_GT(state().lives, lives);
    EXPECT_EQ(state().diamonds, 0);
}

TEST_F(HomeTest, GoldCostsDiamondsAndAShortfallLeadsToTheirStore) {
    // The first click turns the one diamond into 100 gold. The second finds none left, so it adds
    // no gold and opens the diamond store.
    ASSERT_TRUE(begin({.diamonds = 1}) && click("Button_coin") && click("Button_buy1") &&
                click("Button_buy1"));
    EXPECT_EQ(state().gold, 100);
    EXPECT_EQ(state().diamonds, 0);
    EXPECT_TRUE(isOpen(eUI::StoreDiamond));
}

TEST_F(HomeTest, TheFirstPurchaseIsStoredAtOnceAndRemovesItsCard) {
    ASSERT_TRUE(begin() && shows("counts double") && click("Button_diamond") && press("Button_buy2"));
    ASSERT_TRUE(until(eUI::GainDiamond));
    // Checked as soon as the dialog appears and again five seconds later: the diamonds must be
    // there before the dialog has run, and nothing more may be added while it does.
    EXPECT_EQ(state().diamonds, 106);
    ASSERT_TRUE(seconds(5));
    EXPECT_EQ(state().diamonds, 106);
    EXPECT_FALSE(shows("counts double"));
}

TEST_F(HomeTest, TheVideoCardCountsDownToMidnightAndThenOffersTheVideoAtOnce) {
    constexpr int kLeftOfTheDay = 30;
    const std::int64_t midnight = Xtime::midnightOf(kStartTime) + Xtime::kSecondsPerDay;
    // The clock has to be set before the start. The stored video time is this same second, so the
    // card has a wait to show.
    config().now = midnight - kLeftOfTheDay;
    ASSERT_TRUE(startAtHome([&] {
        CUserData::instance().SetVideoAdCount("5;0");
        CUserData::instance().SetVideoAdTime(std::to_string(midnight - kLeftOfTheDay) + ";0");
    }));
    ASSERT_TRUE(open(eUI::CardVideo) && seconds(1));
    // The running countdown aims at the last second of the day, not at midnight: at 23:59:31 it
    // reads 00:00:28.
    const std::int64_t left = midnight - 1 - Xtime::GetGameSecond();
    EXPECT_EQ(text("Text_time"), engine::format("00:00:%02d", static_cast<int>(left)));

    ASSERT_TRUE(until([this] { return find("button_time") == nullptr; }, "the offer"));
    // The offer may come one second after midnight at the latest.
    EXPECT_LE(Xtime::GetGameSecond() - midnight, 1);
    EXPECT_NE(find("Button_buy4"), nullptr);
}

TEST_F(HomeTest, TheVideoCountdownFirstRunsToMidnightAndThenToTheDaysLastSecond) {
    // 11'109 seconds, or 03:05:09. Hours, minutes and seconds all differ, so a mix-up between them
    // would show.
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
    // The text set on opening counts to midnight, while later updates count to the second before
    // it. Opened at 03:05:09 to go, the card therefore reads 03:05:07 one second later.
    EXPECT_EQ(text("Text_time"), shownAt(midnight));
    ASSERT_TRUE(seconds(1));
    EXPECT_EQ(text("Text_time"), shownAt(midnight - 1));
}

TEST_F(HomeTest, ATitleWiderThanNineTenthsOfTheWindowIsScaledDownToThem) {
    // Nine tenths of a width of 640.
    constexpr float kMostWidth = 576;
    // Song 1 serves for both cases; an empty name leaves it the one it has.
    const auto song = [](std::string_view name) {
        CLevelInfo level = CLevelManager::instance().describeSong(1);
        if (!name.empty()) {
            level.Name = name;
        }
        return HomePageInfo{.currentLevel = level};
    };
    struct Case {
        HomePageInfo page;
        bool scaled;
    };
    ASSERT_TRUE(begin());
    // A long one first, so that the short one after it shows that the scale does not stay.
    const Case cases[] = {{song("Text_purchasefailed"), true}, {song(""), false}};
    for (const auto& [page, scaled] : cases) {
        UIManager::instance().notify(eUI::HomeTab, page);
        const auto* const title = seek<engine::Label>(eUI::HomeTab, "songname");
        ASSERT_NE(title, nullptr);
        SCOPED_TRACE(title->text());
        EXPECT_EQ(title->width() > kMostWidth, scaled);
        // width() leaves the scale out, so the product is the width on the screen. For the short
        // title the product can equal the width only at a scale of 1.
        EXPECT_FLOAT_EQ(title->width() * title->scale().x, scaled ? kMostWidth : title->width());
    }
}

TEST_F(HomeTest, TheCardsFollowTheirPrioritiesAndEachKindHasItsHeight) {
    using enum eUI;
    constexpr int kHallsOpen = 10;
    struct Case {
        std::string_view what;
        int playerLevel;
        HomePageInfo page;
        std::vector<eUI> cards;
    };
    // In these cases the hall cards follow both the level and the flag. At level 1 the set flag
    // brings none and the clear one brings CardHomeHallView; at level 10 the set flag brings a
    // CardHomeHallPlay for each of the two open halls, and the clear one brings none.
    const Case cases[] = {
        {"every offer, and the halls still locked",
         1,
         {.signIn = SigninOffer{1, RewardKind::Gold, 50}, .unvisitedHall = true, .firstPurchase = true},
         {None, CardFirstCharge, CardVideo, CardLockedDiamond, CardLockedDiamond, CardSignIn, CardTaskInvite,
          CardLockedPay, CardLockedPay, CardLockedPay, CardHomeFeedback}},
        {"no offers, and the first hall still locked",
         1,
         {},
         {None, CardVideo, CardLockedDiamond, CardLockedDiamond, CardHomeHallView, CardTaskInvite,
          CardLockedPay, CardLockedPay, CardLockedPay, CardHomeFeedback}},
        {"two halls open and not entered",
         kHallsOpen,
         {.unvisitedHall = true},
         {None, CardVideo, CardLockedDiamond, CardLockedDiamond, CardHomeHallPlay, CardHomeHallPlay,
          CardTaskInvite, CardLockedPay, CardLockedPay, CardLockedPay, CardHomeFeedback}},
        {"the halls open, without the flag",
         kHallsOpen,
         {},
         {None, CardVideo, CardLockedDiamond, CardLockedDiamond, CardTaskInvite, CardLockedPay, CardLockedPay,
          CardLockedPay, CardHomeFeedback}},
    };
    const auto heightOf = [](eUI card, float recordHeight) -> float {
        switch (card) {
        // The row without a card keeps room for the record, so its height comes from the layout
        // and not from a fixed number.
        case None:
            return recordHeight;
        case CardPlayMusic:
        case CardLockedPay:
        case CardLockedDiamond:
            return 202;
        case CardHomeHallView:
        case CardHomeHallPlay:
            return 220;
        default:
            return 190;
        }
    };
    for (const Case& home : cases) {
        SCOPED_TRACE(home.what);
        // The level is set as part of a new start for each case, before the page is sent; the page
        // sent afterwards decides the cards that are compared.
        ASSERT_TRUE(startAtHome([&home] { CUserData::instance().setUserLevel(home.playerLevel); }));
        HomePageInfo page = home.page;
        page.currentLevel = CLevelManager::instance().describeSong(1);
        UIManager::instance().notify(eUI::HomeTab, page);

        const CardList* const list = listOf(eUI::HomeTab);
        ASSERT_NE(list, nullptr);
        const float recordHeight = require(eUI::HomeTab, "Node_HideCD_Location").y() -
                                   require(eUI::HomeTab, "Node_ShowCD_Location").y();
        std::vector<eUI> cards;
        for (const CardList::Row& row : list->rows()) {
            cards.push_back(row.card);
            // A row may carry a height of its own; one that does not takes the height of its
            // card's kind.
            EXPECT_EQ(row.height.value_or(rowHeightOf(row.card)), heightOf(row.card, recordHeight))
                << static_cast<int>(row.card);
        }
        EXPECT_EQ(cards, home.cards);
    }
}

} // namespace
} // namespace melorune
