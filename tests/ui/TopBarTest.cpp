#include "core/TopBarInfo.h"
#include "support/PlayerTest.h"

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
    const float full = (*half - kEmptyWidth) * 2;

    tell(level(150, false));
    EXPECT_EQ(barWidth(), half);
    tell(level(150, true));
    EXPECT_EQ(barWidth(), kEmptyWidth + full);
    tell(level(0, true));
    EXPECT_EQ(barWidth(), std::nullopt);
    EXPECT_EQ(text("textlevel_8"), "2");
}

} // namespace
} // namespace melorune
