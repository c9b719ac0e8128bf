/*
 * Checks what the top bar shows by sending it records through the UIManager and reading nodes back
 * by name. Two tests instead announce a language, which builds the interface anew, and look at
 * what survives. Each test has to get through begin() first. Hidden nodes count as absent for
 * find(), while seek() still reaches them, so the choice between the two matters.
 */
#include "core/TopBarInfo.h"
#include "engine/scene/Particles.h"
#include "support/PlayerTest.h"
#include "ui/screens/home/UIInfo.h"
#include "ui/text/LanguageManage.h"

namespace melorune {
namespace {

class TopBarTest : public PlayerTest {
protected:
    static void tell(const TopBarInfo& info) { UIManager::instance().notify(eUI::TopBar, info); }

    /// The width of the experience bar, or nothing while it is hidden.
    std::optional<float> barWidth() const {
        const engine::Node* const bar = find("progressbar_common_4");
        return bar ? std::optional(bar->size().width) : std::nullopt;
    }
};

TEST_F(TopBarTest, TheTimeToTheNextLifeShowsOnlyBelowTheMostLives) {
    ASSERT_TRUE(begin());
    tell({.lives = TopBarInfo::Lives{.count = 3, .maximum = 15, .secondsToNext = 125}});
    EXPECT_EQ(text("text_life_num"), "3");
    EXPECT_EQ(text("Text_recover_time"), "02:05");

    // The time left is the same 125 seconds as before, so only the full count of 15 can have
    // hidden it.
    tell({.lives = TopBarInfo::Lives{.count = 15, .maximum = 15, .secondsToNext = 125}});
    EXPECT_EQ(find("Text_recover_time"), nullptr);
}

TEST_F(TopBarTest, TheExperienceBarIsHiddenAtNoneAndOnlyTheBarFlagFillsItPastTheEnd) {
    constexpr float kEmptyWidth = 12;
    ASSERT_TRUE(begin());
    const auto level = [](int exp, bool expChanged) {
        return TopBarInfo{.level = TopBarInfo::Level{
                              .level = 2, .exp = exp, .nextLevelExp = 100, .expChanged = expChanged}};
    };
    tell(level(50, false));
    const auto half = barWidth();
    ASSERT_TRUE(half);
    // Half the experience adds half the growing part to the empty width: if the bar were 112 wide
    // at 50 of 100, `full` would be 200 and a full bar 212.
    const float full = (*half - kEmptyWidth) * 2;

    // Without the flag, 150 of 100 must leave the bar as wide as 50 of 100 did; with it, the bar
    // stops at its full width.
    tell(level(150, false));
    EXPECT_EQ(barWidth(), half);
    tell(level(150, true));
    EXPECT_EQ(barWidth(), kEmptyWidth + full);
    tell(level(0, true));
    EXPECT_EQ(barWidth(), std::nullopt);
    EXPECT_EQ(text("textlevel_8"), "2");
}

TEST_F(TopBarTest, ARewardOfNothingFliesNoIconsAndLeavesItsCounterToTheNextRecord) {
    struct Case {
        UIInfo::Counter counter;
        TopBarInfo record;
        std::string_view text;
        std::string_view shown;
    };
    const Case cases[] = {
        {UIInfo::Counter::Lives,
         {.lives = TopBarInfo::Lives{.count = 3, .maximum = 15}},
         "text_life_num",
         "3"},
        {UIInfo::Counter::Gold, {.gold = 77}, "text_coin", "77"},
    };
    ASSERT_TRUE(begin());
    for (const Case& reward : cases) {
        SCOPED_TRACE(reward.text);
        UIInfo* const topBar = UIManager::instance().find<UIInfo>();
        ASSERT_NE(topBar, nullptr);
        const std::size_t children = topBar->children().size();
        topBar->runAnimationTop(0, reward.counter, {320, 500});
        EXPECT_EQ(topBar->children().size(), children);

        // The record must show at once, which it would not if the empty reward had kept hold of
        // the counter.
        tell(reward.record);
        EXPECT_EQ(text(reward.text), reward.shown);
        ASSERT_TRUE(seconds(2));
    }
}

TEST_F(TopBarTest, ItsSparksAreStillAndTheSpareBarHiddenEveryTimeItIsBuilt) {
    ASSERT_TRUE(begin());
    // A failed ASSERT in a lambda leaves only the lambda, so the second check still runs after a
    // failure in the first.
    const auto expectBuiltStill = [] {
        for (const char* const name : {"partical_life", "particle_diamond", "partical_coin",
                                       "parical_levelup", "partical_levelupfinally"}) {
            const auto* const sparks = seek<engine::Particles>(eUI::TopBar, name);
            ASSERT_NE(sparks, nullptr) << name;
            EXPECT_FALSE(sparks->emitting()) << name;
        }
        const engine::Node* const spareBar = seek(eUI::TopBar, "progressbar_3");
        ASSERT_NE(spareBar, nullptr);
        EXPECT_FALSE(spareBar->visible());
    };
    expectBuiltStill();
    UIManager::instance().onLanguageChanged(eLanguage::German);
    expectBuiltStill();
}

// Bars built anew show no tab as chosen, and the tab's own button chooses it again.
TEST_F(TopBarTest, TheButtonOfATabThatIsNotLitEntersItEvenWhenItsPageIsOpen) {
    ASSERT_TRUE(begin());
    // Held, so that a page built anew cannot take its place in memory.
    const engine::Ref<UIBase> page = UIManager::instance().GetUI(eUI::HomeTab);
    const auto pageIsKept = [&page] { return UIManager::instance().GetUI(eUI::HomeTab) == page.get(); };
    // Home is lit here, so its button must leave the page alone.
    ASSERT_TRUE(press("btn_home") && seconds(1));
    EXPECT_TRUE(pageIsKept());

    // Announcing the language already set rebuilds the bars without switching to another one.
    UIManager::instance().onLanguageChanged(LanguageManage::getInstance().getsettinglanguageType());
    ASSERT_TRUE(seconds(1));
    EXPECT_EQ(find("text_home_0"), nullptr);
    ASSERT_TRUE(press("btn_home") && seconds(1));
    EXPECT_NE(find("text_home_0"), nullptr);
    EXPECT_FALSE(pageIsKept());
}

} // namespace
} // namespace melorune
