#include "services/plugins/CEconomyPlugin.h"

#include "data/player/CLevelRecord.h"
#include "services/ServicesTest.h"
#include "ui/UIManager.h"

#include <limits>

namespace melorune {
namespace {

using Kind = TopBarInfo::StoreEventKind;

class CEconomyPluginTest : public ServicesTest {
protected:
    static CEconomyPlugin& economy() { return plugin<CEconomyPlugin>(); }

    // Reading empties the inbox, so each call returns the events since the last one. Records
    // without a store event, such as plain diamond changes, are skipped but used up as well.
    std::vector<Kind> storeEvents() {
        std::vector<Kind> kinds;
        for (const TopBarInfo& info : takeNews(eUI::StoreDiamond)) {
            if (info.storeEvent) {
                kinds.push_back(info.storeEvent->kind);
            }
        }
        return kinds;
    }
};

TEST_F(CEconomyPluginTest, GoldStopsAtZeroAndNeverWrapsRound) {
    economy().GainGold(30);
    // 30 - 50 would be -20; the balance stops at 0, and the top bar is told the same.
    economy().GainGold(-50);
    EXPECT_EQ(economy().GetCurGold(), 0);
    EXPECT_EQ(takeLastNews(eUI::TopBar).gold, 0);

    economy().GainGold(5);
    // 5 plus the largest int would overflow, so the sum stays at that largest value.
    economy().GainGold(std::numeric_limits<int>::max());
    EXPECT_EQ(economy().GetCurGold(), std::numeric_limits<int>::max());
}

TEST_F(CEconomyPluginTest, TooFewDiamondsOpenTheStoreAndEnoughAreSpent) {
    economy().GainDiamond(4);
    // With 4 diamonds a price of 5 is refused: nothing is taken, and the store opens instead.
    EXPECT_FALSE(economy().CostDiamond(5, Diamond_SouceFrom::ContinueOffer));
    EXPECT_TRUE(isOpen(eUI::StoreDiamond));
    EXPECT_EQ(user().getClickDiamond(), 3);
    EXPECT_EQ(economy().GetCurDiamond(), 4);

    economy().GainDiamond(3);
    EXPECT_TRUE(economy().CostDiamond(5, Diamond_SouceFrom::ContinueOffer));
    EXPECT_EQ(java().calls("costDiamond"), (Calls{{5}}));
    // The last change is kept with its sign, so spending 5 reads as -5.
    EXPECT_EQ(economy().GetCurGainDiamond(), -5);
    const auto told = takeNews(eUI::StoreDiamond);
    // The store opened after the first 4 diamonds were gained, so it hears of the later gain of 3
    // and the spending of 5.
    ASSERT_EQ(told.size(), 2U);
    EXPECT_EQ(told[0].diamonds.value().change, TopBarInfo::DiamondChange::Gained);
    EXPECT_EQ(told[1].diamonds.value().change, TopBarInfo::DiamondChange::Spent);
    // These are running totals: 4 + 3 gained and 5 spent. The balance of 2 is what the relaunch
    // finds.
    EXPECT_EQ(user().GetGainDiamond_BI(), 7);
    EXPECT_EQ(user().GetCostDiamond_BI(), 5);

    relaunch();
    EXPECT_EQ(economy().GetCurDiamond(), 2);
}

TEST_F(CEconomyPluginTest, ARunPaysByItsScoreUpToTheCapPlusTheFirstClearAward) {
    // Level 1 pays 0.7 a point, rounded down: 11 points give 7.7 and so 7. A score of 320 would
    // give 224, is capped at 100, and gets 25 more for a first clear. Level 901 pays 0.25 up to 40
    // and adds no first-clear award. Level 77 is in no table and pays nothing.
    struct Case {
        int level;
        int score;
        bool firstClear;
        int gold;
    };
    // 10 x 0.7 is 7 in single precision, but just under it in double.
    for (const Case& test : {Case{1, 10, false, 7},
                             {1, 11, false, 7},
                             {1, 320, false, 100},
                             {1, 320, true, 125},
                             {901, 100, true, 25},
                             {901, 1000, true, 40},
                             {77, 320, true, 0}}) {
        CLevelRecord run;
        run.levelId = test.level;
        run.runScore = test.score;
        run.newlyReached[1] = test.firstClear;
        // The balance carries over from case to case, so the difference is compared.
        const int before = economy().GetCurGold();
        EXPECT_EQ(economy().IncreaseGold(run), test.gold) << test.level << ", " << test.score;
        EXPECT_EQ(economy().GetCurGold() - before, test.gold);
    }
}

TEST_F(CEconomyPluginTest, APriceListAndAPurchaseResultOfOneFrameBothArriveOnce) {
    open(eUI::StoreDiamond);
    // The result comes in ahead of the price list, yet the store is told of the list first. The
    // second tick shows that neither is repeated.
    economy().buyItemResult(0);
    economy().SetPurchaseItem("[]");
    EXPECT_TRUE(storeEvents().empty());
    tick();
    tick();
    EXPECT_EQ(storeEvents(), (std::vector{Kind::PriceList, Kind::Purchased}));
}

TEST_F(CEconomyPluginTest, EveryPurchaseIsCreditedOnceWhetherOrNotTheStoreIsOpen) {
    struct Case {
        const char* name;
        bool storeOpen;
        bool relaunchBeforeTheFrame;
    };
    for (const Case& test : {Case{"the store is open", true, false},
                             {"no store is open", false, false},
                             {"the game restarts before the next frame", false, true}}) {
        SCOPED_TRACE(test.name);
        // Closes the store that the last case left open. The profile stays, so balances and counts
        // are compared with their values from before the purchases.
        relaunch();
        const int before = economy().GetCurDiamond();
        const int purchasesBefore = user().GetRecharge();
        if (test.storeOpen) {
            open(eUI::StoreDiamond);
        }
        economy().BuyItem("diamond_001");
        economy().BuyItem("diamond_003");
        // Both purchases are waiting when the first result arrives, so two results within one
        // frame must not merge into one.
        economy().buyItemResult(0);
        economy().buyItemResult(0);
        if (test.relaunchBeforeTheFrame) {
            // The results were received but no frame has handled them yet, so they have to survive
            // the restart to be credited.
            relaunch();
        }
        tick();
        const std::vector<Kind> bothPurchased{Kind::Purchased, Kind::Purchased};
        EXPECT_EQ(storeEvents(), test.storeOpen ? bothPurchased : std::vector<Kind>{});
        // The first purchase on a profile brings a bonus. The first case credits 10 + 10 + 110 =
        // 130, the later ones 120.
        const int firstBonus = purchasesBefore == 0 ? 10 : 0;
        EXPECT_EQ(economy().GetCurDiamond() - before, 10 + firstBonus + 110);
        EXPECT_EQ(user().GetRecharge(), purchasesBefore + 2);

        // Opening a store late, or relaunching once more, must neither credit the purchases again
        // nor announce them.
        open(eUI::StoreDiamond);
        tick();
        relaunch();
        tick();
        EXPECT_EQ(economy().GetCurDiamond() - before, 10 + firstBonus + 110);
        EXPECT_TRUE(storeEvents().empty());
    }
}

TEST_F(CEconomyPluginTest, AnAnswerGoesToTheLatestPurchaseSoThatOneNeverAnsweredTakesNoOthersPlace) {
    open(eUI::StoreDiamond);
    // This purchase gets no answer. The failure belongs to diamond_001 and the success to
    // diamond_003, the latest purchase each time.
    economy().BuyItem("diamond_002");
    economy().BuyItem("diamond_001");
    economy().buyItemResult(1);
    tick();
    economy().BuyItem("diamond_003");
    economy().buyItemResult(0);
    tick();

    const auto told = takeNews(eUI::StoreDiamond);
    std::vector<TopBarInfo::StoreEvent> events;
    for (const TopBarInfo& info : told) {
        if (info.storeEvent) {
            events.push_back(*info.storeEvent);
        }
    }
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].kind, Kind::PurchaseFailed);
    EXPECT_EQ(events[0].diamonds, 0);
    EXPECT_EQ(events[1].productId, "diamond_003");
    // The failed attempt doesn't count as a first purchase, so diamond_003 still brings 110 twice.
    EXPECT_EQ(events[1].diamonds, 220);
    EXPECT_TRUE(events[1].firstPurchase);
    EXPECT_EQ(economy().GetCurDiamond(), 220);
}

TEST_F(CEconomyPluginTest, APriceListWaitsForAStoreUntilANewerOneIsAskedFor) {
    economy().SetPurchaseItem("[1]");
    // No store is open in this frame, so the list is kept and delivered once one is.
    tick();
    open(eUI::StoreDiamond);
    tick();
    EXPECT_EQ(storeEvents(), (std::vector{Kind::PriceList}));

    UIManager::instance().close(eUI::StoreDiamond);
    economy().SetPurchaseItem("[2]");
    tick();
    // Asking again discards the undelivered "[2]". No new list arrives, so the store hears that
    // there is none.
    economy().GetPurchaseItem();
    open(eUI::StoreDiamond);
    tick();
    const auto told = takeNews(eUI::StoreDiamond);
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0].storeEvent.value().kind, Kind::NoPriceList);
}

TEST_F(CEconomyPluginTest, TellsTheStoreOfEveryKindOfFailure) {
    open(eUI::StoreDiamond);
    // Code 2 is a cancellation, while 1 and -1 are failures. Each gets a frame of its own, which
    // keeps the events in this order.
    for (const int code : {2, 1, -1}) {
        economy().buyItemResult(code);
        tick();
    }
    economy().GetPurchaseItem();
    tick();
    EXPECT_EQ(storeEvents(), (std::vector{Kind::PurchaseCancelled, Kind::PurchaseFailed, Kind::PurchaseFailed,
                                          Kind::NoPriceList}));
}

TEST_F(CEconomyPluginTest, TheSaleFollowsTheServersClock) {
    java().setRemote("music_start_time", std::string("1000"));
    java().setRemote("music_end_time", std::string("2000"));
    EXPECT_FALSE(economy().IsSale());

    // The server's time was 1900 when the local clock read now(). After 100 s it is 2000, still
    // inside the sale since the end counts, and one second later the sale is over. The local clock
    // itself is far beyond both limits.
    user().SetNetTime(1900);
    user().SetLocalTime(now());
    wait(100);
    EXPECT_TRUE(economy().IsSale());
    wait(1);
    EXPECT_FALSE(economy().IsSale());
}

} // namespace
} // namespace melorune
