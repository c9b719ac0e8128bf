#include "support/PlayerTest.h"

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

} // namespace
} // namespace melorune
