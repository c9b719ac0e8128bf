/*
 * Opens the screens and cards of the game in each offered language, lets them run for a while,
 * then walks the whole scene to see that the texts are readable and the log reports no bad
 * content.
 */
#include "data/player/CUserData.h"
#include "engine/scene/Director.h"
#include "support/GameTest.h"
#include "ui/text/CLanguage.h"

namespace melorune {
namespace {

/// A text that had to shrink further than this to fit its box is too long to read.
constexpr float kSmallestShrink = 0.55f;

std::vector<eUI> everyScreenAndCard() {
    std::vector<eUI> ids;
    // Both ends of a range are included, and the ranges rely on the order of the enum: a screen
    // added between two ends is tested without a change here.
    for (const auto& [first, last] : {std::pair{eUI::LevelMap, eUI::TopBar},
                                      {eUI::HomeTab, eUI::SettingsTab},
                                      {eUI::StoreCoin, eUI::GainDiamond},
                                      {eUI::CardPlayMusic, eUI::CardHallMore}}) {
        for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id) {
            ids.push_back(eUI{id});
        }
    }
    std::erase(ids, eUI::Placeholder);
    return ids;
}

class ScreensTest : public GameTest, public ::testing::WithParamInterface<eLanguage> {
protected:
    static void expectReadable(engine::Node& node) {
        // A hidden node ends the walk, so its children are not judged either.
        if (!node.visible()) {
            return;
        }
        if (const auto* const label = dynamic_cast<engine::Label*>(&node)) {
            EXPECT_GE(label->shrink(), kSmallestShrink) << label->name() << ": " << label->text();
            // Format marks such as %d or a brace left in a shown text mean that a value was not
            // filled in.
            EXPECT_THAT(label->text(), ::testing::Not(::testing::ContainsRegex("%[dsf]|[{}]")));
        }
        for (const auto& child : node.children()) {
            expectReadable(*child);
        }
    }
};

TEST_P(ScreensTest, EachFindsItsContentAndFitsItsTexts) {
    ASSERT_TRUE(startAtHome([] {
        CUserData::instance().setLanguageType(static_cast<int>(GetParam()));
        CUserData::instance().SetCurHP(100);
    }));
    for (const eUI id : everyScreenAndCard()) {
        SCOPED_TRACE(static_cast<int>(id));
        // Going home first gives each screen the same starting point.
        ASSERT_TRUE(open(eUI::HomeTab) && frames(2) && open(id));
        ASSERT_TRUE(isCard(id) || id == eUI::GrayMask || isOpen(id));
        ASSERT_TRUE(seconds(isCard(id) ? 0.5 : 3));
        expectReadable(*engine::director().scene());
        EXPECT_THAT(logs().badContent(), ::testing::IsEmpty());
        // Otherwise one screen's messages would be blamed on those after it.
        logs().clear();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ScreensTest, ::testing::ValuesIn(kOfferedLanguages));

} // namespace
} // namespace melorune
