/*
 * Hands the diamond store price lists and events directly and checks which packs, curtain and
 * notices it then shows, and compares the two forms of the failed payment dialog. The store tests
 * go offline before the game starts, so the store gets no prices of its own and shows just what
 * `notify` delivers. What is expected of a price list is written by panel position, not by
 * product.
 */
#include "core/TopBarInfo.h"
#include "support/PlayerTest.h"
#include "ui/screens/home/ModalDialogs.h"
#include "ui/text/LanguageManage.h"

namespace melorune {
namespace {

using StoreEventKind = TopBarInfo::StoreEventKind;

class StoresTest : public PlayerTest {
protected:
    /// A fresh diamond store that has not been able to ask for its prices, and is then handed `priceList`.
    bool openStoreWith(const std::string& priceList) {
        // Needs a screen that has the diamond button, so the store must be closed before this is
        // called again.
        if (!click("Button_diamond") || !isOpen(eUI::StoreDiamond)) {
            return false;
        }
        UIManager::instance().notify(
            eUI::StoreDiamond,
            TopBarInfo{.storeEvent = TopBarInfo::StoreEvent{StoreEventKind::PriceList, priceList}});
        return seconds(1);
    }

    /// The diamonds of each pack that shows, or 0 for a pack that does not.
    std::vector<int> shownPacks() const {
        std::vector<int> packs;
        for (const char* pack : {"1", "2", "3"}) {
            // The missing panel is checked first, as `std::stoi` throws on a text that holds no
            // number.
            packs.push_back(find(std::string("Panel_") + pack) != nullptr
                                ? std::stoi(text(std::string("num_diamond") + pack))
                                : 0);
        }
        return packs;
    }
};

struct PriceListCase {
    const char* name;
    std::string priceList;
    std::vector<int> packs;
    bool covered; ///< Whether the curtain stays over the packs.
};

TEST_F(StoresTest, APriceListFillsThePanelsByPositionAndStopsAtItsFirstFault) {
    // Position in the list picks the panel, and the product picks the diamonds. In the second case
    // diamond_002 puts 53 in panel 1, then the unknown product ends the walk, so diamond_003 is
    // never reached: {53, 0, 0}. An element that is no object only leaves its own panel empty, and
    // the next one still fills panel 2.
    const std::vector<PriceListCase> cases{
        {"a fourth product is left out",
         R"([{"productId":"diamond_003","price":"3"},{"productId":"diamond_001","price":"1"},
             {"productId":"diamond_002","price":"2"},{"productId":"diamond_009","price":"9"}])",
         {110, 10, 53},
         false},
        {"an unknown product ends the walk",
         R"([{"productId":"diamond_002","price":"2"},{"productId":"diamond_009","price":"9"},
             {"productId":"diamond_003","price":"3"}])",
         {53, 0, 0},
         true},
        {"a product without a price ends the walk",
         R"([{"productId":"diamond_001","price":"1"},{"productId":"diamond_002"}])",
         {10, 0, 0},
         true},
        {"an element that is no object keeps its place",
         R"([7,{"productId":"diamond_001","price":"1"}])",
         {0, 10, 0},
         false},
        {"a list that is no array", R"({"productId":"diamond_001","price":"1"})", {0, 0, 0}, true},
    };
    settings().online = false;
    ASSERT_TRUE(begin());
    for (const PriceListCase& each : cases) {
        SCOPED_TRACE(each.name);
        ASSERT_TRUE(openStoreWith(each.priceList));
        EXPECT_EQ(shownPacks(), each.packs);
        EXPECT_EQ(find("Panel_curtain_0") != nullptr, each.covered);
        // The store could not ask, and said so; a list that comes all the same takes that back.
        EXPECT_EQ(find("Panel_text_no_googleservice") != nullptr, each.covered);
        EXPECT_FALSE(isOpen(eUI::LoadingMask));
        // Leaves the store, so that the next case opens a fresh one with no panels filled by this
        // list.
        ASSERT_TRUE(click("Button_1"));
    }
}

TEST_F(StoresTest, AStoreEventWithTheDiamondsShowsTheBalanceAfresh) {
    settings().online = false;
    ASSERT_TRUE(begin({.diamonds = 5}) && openStoreWith("[]"));
    // Changed behind the store's back.
    CUserData::instance().SetDiamond(42);
    // One notification carries both parts, and the store event must not keep the diamonds from
    // being shown: the label has to go from 5 to 42.
    UIManager::instance().notify(
        eUI::StoreDiamond, TopBarInfo{.diamonds = TopBarInfo::Diamonds{42},
                                      .storeEvent = TopBarInfo::StoreEvent{StoreEventKind::NoPriceList}});
    EXPECT_EQ(text("num_diamond"), "42");
}

TEST_F(StoresTest, AStoreThatNeverAnsweredIsToldOfAtTheSizesOfAFailure) {
    ASSERT_TRUE(
        startAtHome([] { CUserData::instance().setLanguageType(static_cast<int>(eLanguage::German)); }));
    // The title, then the text.
    const auto shownLabels = [] {
        std::vector<std::pair<std::string, float>> shown;
        for (const std::string_view name : {"Text_title_fail", "Text_purchasefailed"}) {
            // A label that is not found gives an empty text and size 0, which the check for a size
            // above 0 turns into a failure.
            const auto* const label = seek<engine::Label>(eUI::FailToPay, name);
            shown.emplace_back(label ? label->text() : "", label ? label->fontSize() : 0);
        }
        return shown;
    };
    // Opened without a reason, the dialog takes its form for a failure, whose sizes are the
    // measure. It is closed before the second opening, so that the two readings don't come from
    // one dialog.
    UIManager::instance().Push(eUI::FailToPay);
    const auto failure = shownLabels();
    UIManager::instance().close(eUI::FailToPay);
    UIManager::instance().open(eUI::FailToPay, UIFailToPay::Reason::Unanswered);
    const auto unanswered = shownLabels();

    EXPECT_EQ(unanswered[0].first, LanguageManage::getInstance().getlanguageData("Text_title_unanswered"));
    // Both readings hold the title and the text in the same order, so one index compares like with
    // like.
    for (std::size_t index = 0; index < failure.size(); ++index) {
        EXPECT_GT(failure[index].second, 0);
        EXPECT_FLOAT_EQ(unanswered[index].second, failure[index].second) << unanswered[index].first;
    }
}

} // namespace
} // namespace melorune
