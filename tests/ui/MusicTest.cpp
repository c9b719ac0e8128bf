#include "support/PlayerTest.h"
#include "ui/text/LanguageManage.h"

#include <algorithm>

namespace melorune {
namespace {

using MusicTest = PlayerTest;

// The song at the top of the list, or the list's end at the bottom; a hall or an unknown level is no song.
TEST_F(MusicTest, TheFirstVisitIsPlacedAMomentLaterAtTheSongPlayedLast) {
    constexpr float kRowHeight = 202;
    constexpr float kListEnd = -1;
    const std::pair<int, float> cases[] = {{1, 0}, {5, 4 * kRowHeight}, {803, kListEnd}, {901, 0}, {999, 0}};
    for (const auto& [lastLevel, depth] : cases) {
        SCOPED_TRACE(lastLevel);
        ASSERT_TRUE(startAtHome([level = lastLevel] { CUserData::instance().SetLastLevel(level); }) &&
                    tab(eUI::MusicTab) && until(eUI::MusicTab));
        const CardList* const list = listOf(eUI::MusicTab);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->depth(), 0);

        ASSERT_TRUE(seconds(0.2));
        const float end = list->maxOffset().y - list->minOffset().y;
        EXPECT_GT(end, 4 * kRowHeight);
        EXPECT_FLOAT_EQ(list->depth(), depth == kListEnd ? end : depth);
    }
}

// In German, where a shadow left with the layout's English would stand out. A shadow lies a little below its
// text, and is drawn before it, so that the text covers all of it but a rim.
TEST_F(MusicTest, EachClosingCardSaysTheSameInItsTextAndInTheShadowBeneathIt) {
    constexpr float kShadowDrop = 3;
    struct Case {
        eUI card;
        const char* text;
        const char* shadow;
        const char* key;
    };
    const Case cases[] = {
        {eUI::CardNoMore, "Text_more_to_expect", "Text_shadow_more_to_expect", "more_song"},
        {eUI::CardHallExpect, "Text_more_to_expect_hall", "Text_shadow_more_to_expect_hall",
         "More challenges"},
    };
    ASSERT_TRUE(
        startAtHome([] { CUserData::instance().setLanguageType(static_cast<int>(eLanguage::German)); }));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        const auto card = UIManager::instance().createUI(test.card);
        ASSERT_NE(card, nullptr);
        card->Notify(nullptr);
        const auto* const text = card->find<engine::Label>(test.text);
        const auto* const shadow = card->find<engine::Label>(test.shadow);
        ASSERT_NE(text, nullptr);
        ASSERT_NE(shadow, nullptr);
        const std::string translation = LanguageManage::getInstance().getlanguageData(test.key);
        EXPECT_NE(translation, test.key);
        EXPECT_EQ(text->text(), translation);
        EXPECT_EQ(shadow->text(), translation);
        EXPECT_FLOAT_EQ(shadow->x(), text->x());
        EXPECT_FLOAT_EQ(text->y() - shadow->y(), kShadowDrop);
        const engine::Node& parent = required(text->parent(), "parent of " + std::string(test.text));
        ASSERT_EQ(shadow->parent(), &parent);
        const auto& backToFront = parent.children();
        const auto drawnAt = [&](const engine::Node* node) {
            return std::ranges::find(backToFront, node, &engine::Ref<engine::Node>::get) -
                   backToFront.begin();
        };
        EXPECT_LT(drawnAt(shadow), drawnAt(text)) << "the shadow is drawn over its text";
    }
}

} // namespace
} // namespace melorune
