/*
 * Checks how levels are put together from the tables of the fixture, how they are ordered and
 * looked up, and which of them can become current. The expected numbers come straight from the
 * rows in DataTest.
 */
#include "data/levels/CLevelManager.h"

#include "data/DataTest.h"
#include "support/Require.h"

namespace melorune {
namespace {

using ::testing::ElementsAre;
using ::testing::Key;
using CLevelManagerTest = DataTest;

TEST_F(CLevelManagerTest, ALevelGetsTheReadableSectionsOfItsSong) {
    const CLevel::CLevelMusic& music = requireLevel(1).music;
    ASSERT_THAT(music.sections, ElementsAre(Key(102), Key(103)));
    // The name is that of section 103, which precedes 102 in the file although it follows it by
    // id.
    EXPECT_EQ(music.musicName, "Air");
    EXPECT_EQ(music.sections.at(102).touch, "c1[K]");
    EXPECT_EQ(music.sections.at(102).volFactor, 1) << "a whole number is no volume factor";

    const auto& section = music.sections.at(103);
    EXPECT_EQ(std::tie(section.bpm, section.baseBeats, section.volFactor), std::tuple(120, 0.5f, 0.8f));
    // The first score is the number 0 and not a text, so no touch part results, while the scores
    // after it still become accompaniments.
    EXPECT_EQ(section.touch, "");
    EXPECT_THAT(section.accompaniments, ElementsAre("d[K]", "e[K]"));
    EXPECT_THAT(logs().lines(), ::testing::IsEmpty()) << "an unreadable section is no error";
}

TEST_F(CLevelManagerTest, TheLockChoosesTheUnlockValue) {
    // Locks 1, 2, 3 and 13 read NeedLv, NeedStar, NeedGold and NeedDiamond, which hold 4 to 7.
    for (const auto& [id, value] : {std::pair{1, 4}, {2, 5}, {3, 6}, {50, 7}}) {
        EXPECT_EQ(requireLevel(id).unlock.value, value) << id;
    }
}

TEST_F(CLevelManagerTest, WalksByIdAndListsInFileOrder) {
    const CLevelManager& levels = CLevelManager::instance();
    EXPECT_THAT(levels.GetShowLevels(), ElementsAre(1, 3, 2, 50));
    // The walk ends with 0 after song 3, since the hall 50 is no successor.
    for (const auto& [id, next] : {std::pair{1, 2}, {2, 3}, {3, 0}, {0, 0}, {50, 0}}) {
        EXPECT_EQ(levels.GetNextLevel(id), next) << id;
    }
    // Level 2 is third in the file and has index 3, yet index 2 also leads to level 2, so the two
    // lookups are not inverses.
    EXPECT_EQ(levels.GetIndexByLevelID(2), 3);
    EXPECT_EQ(levels.GetLevelIDByIndex(2), 2);
    EXPECT_EQ(levels.GetCommonLevelCount(), 3);
    // The file says -2, which is raised to 1. Half of the 7 diamonds is rounded down to 3.
    EXPECT_EQ(levels.GetLevelInfo(1).Musiclevel, 1);
    EXPECT_EQ(levels.GetLevelInfo(1).halfDiamondPrice, 3);
}

TEST_F(CLevelManagerTest, OnlyASongBecomesTheCurrentLevel) {
    // The hall 50 and the unknown 7 come after the song, so either would replace it if it were
    // accepted.
    for (const int id : {2, 50, 7}) {
        CLevelManager::instance().LoadLeve(id);
    }
    relaunch();
    EXPECT_EQ(CLevelManager::instance().currentLevel(), 2);
}

} // namespace
} // namespace melorune
