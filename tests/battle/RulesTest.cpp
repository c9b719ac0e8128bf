/*
 * Checks the rules behind a battle apart from its drawing: the tempo, the spread of bonus rewards,
 * the columns that generated rows may use, and the tint that follows the tapping speed. The
 * generator tests write a song in notation, let KMusicBlockBuilder turn it into blocks, wrap it in
 * a BattleSong and draw rows from a RowGenerator. They draw many rows or repeat many runs, so that
 * a rule broken now and then still shows.
 */
#include "battle/CAnimationManager.h"
#include "battle/judges/TouchBlockObserver.h"
#include "battle/model/BonusPlan.h"
#include "battle/model/RowGenerator.h"
#include "battle/views/SpeedTint.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <numeric>

namespace melorune {
namespace {

class BattleRulesTest : public EngineTest {};

TEST(TempoTest, GrowsWithEverySectionOfTheLaterPasses) {
    EXPECT_EQ(TouchBlockObserver::getNewBPM(1, 120, 0.5f, 0.5f), 139);
    EXPECT_EQ(TouchBlockObserver::getNewBPM(3, 120, 1, 0.5f), 78);
    EXPECT_EQ(TouchBlockObserver::getNewBPM(1, 610, 1, 1), 634);
}

TEST_F(BattleRulesTest, ABonusPlanCarriesItsRewardsAsFarAsItsRowsAllow) {
    const struct {
        int rows, asked, carried;
    } cases[] = {{0, 9, 0}, {4, 6, 6}, {4, 7, 7}, {18, 30, 30}, {18, 35, 35}, {6, 99, 12}, {4, 0, 6}};
    for (const auto& [rows, asked, carried] : cases) {
        const std::vector<int> plan = buildBounusStage(rows, asked);
        EXPECT_EQ(std::ssize(plan), rows);
        EXPECT_EQ(std::accumulate(plan.begin(), plan.end(), 0), carried) << rows << " rows, " << asked;
        // Each accepts an empty plan, so the case of zero rows passes here as well.
        EXPECT_THAT(plan, ::testing::Each(::testing::AnyOf(1, 2, 3)));
    }
}

TEST_F(BattleRulesTest, TilesNeverShareAColumnWithTheRowBeforeAndChestsKeepAwayFromPairs) {
    KMusicBlockBuilder builder({.baseBeats = 1, .bpm = 120});
    builder.Init("5<c[L],d[L]>,c[K],c[K],c[K],c[K],c[K],c[K],c[K],c[K],c[K],c[K],c[K]", {}, 1);
    builder.ParseAndBuild(32);
    const BattleSong song({&builder});
    // A chance of 1 offers a chest wherever the rules allow one, which puts the most strain on the
    // choice of columns.
    RowGenerator generator(song, {.looping = true, .bonusPlan = {}, .chestChance = 1, .chests = 200});

    int previous = 0;
    int chests = 0;
    int lives = 0;
    for (int count = 0; count < 2400; ++count) {
        const auto row = generator.nextRow(true);
        // Lattices are sets of column bits: the OR joins tile and reward columns, and the AND
        // finds any shared with the row before. A tile in column 0 and a chest in column 2 bar the
        // next row from both.
        ASSERT_EQ((row->getLattice() | row->rewardLattice()) & previous, 0) << "row " << count;
        previous = row->getLattice() | row->rewardLattice();
        for (const RewardRowNode& reward : row->rewards()) {
            // After the first section, a chest may stand only at index 4, 5 or 6.
            ASSERT_TRUE(row->place->section == 0 || (row->place->index > 3 && row->place->index < 7));
            ++chests;
            lives += reward.kind == PickUp::Life ? 1 : 0;
        }
    }
    EXPECT_EQ(chests, 200);
    EXPECT_EQ(lives, 1);
}

TEST_F(BattleRulesTest, AHeavyTileKeepsBothItsTilesWhereChestsAreRife) {
    // No song writes a heavy tile, so every fourth block is made into one.
    KMusicBlockBuilder builder({.baseBeats = 1, .bpm = 120});
    builder.Init("c[K],d[K],e[K],f[K],g[K],a[K],b[K],c1[K]", {}, 1);
    builder.ParseAndBuild(32);
    for (std::size_t index = 0; index < builder.GetBlocks().size(); index += 4) {
        // The block is built anew with the heavy mark, and its cells are copied over so that it
        // keeps its notes.
        KMusicBlock heavy(MarkKind::Heavy);
        for (const auto& cell : builder.GetBlocks()[index].cells()) {
            heavy.AddCell(cell);
        }
        builder.GetBlocks()[index] = heavy;
    }
    const BattleSong song({&builder});
    RowGenerator generator(song, {.looping = true, .bonusPlan = {}, .chestChance = 1, .chests = 200});

    int heavyTiles = 0;
    for (int count = 0; count < 800; ++count) {
        const auto row = generator.nextRow(true);
        if (row->getType() == RowType::Heavy) {
            // A heavy tile must cover the left or the right pair, not the two middle columns.
            ASSERT_THAT(row->getLattice(), ::testing::AnyOf(kLeftPair, kRightPair)) << "row " << count;
            ASSERT_EQ(row->rewardLattice(), 0) << "row " << count;
            ++heavyTiles;
        }
    }
    // One row in four of 800 is heavy. The count also proves that the checks inside the condition
    // were reached.
    EXPECT_EQ(heavyTiles, 200);
}

TEST_F(BattleRulesTest, ARunsFirstTileKeepsClearOfTheColumnWhereTheRunBeforeEnded) {
    KMusicBlockBuilder builder({.baseBeats = 1, .bpm = 120});
    builder.Init("c[K],d[K]", {}, 1);
    builder.ParseAndBuild(32);
    const BattleSong song({&builder});
    const RowGenerator::Rules rules{.looping = true, .bonusPlan = {}, .chestChance = 0, .chests = 0};
    for (int run = 0; run < 30; ++run) {
        RowGenerator ending(song, rules);
        int last = 0;
        // Draws at least three rows and goes on while the last is in column 0, so the comparison
        // below is made for the other columns.
        for (int count = 0; count < 3 || last == columnBit(0); ++count) {
            last = ending.nextRow(false)->getLattice();
        }
        RowGenerator next(song, rules);
        ASSERT_NE(next.nextRow(false)->getLattice(), last) << "run " << run;
    }
}

// The fast taps come a tenth of a second apart and the slow ones a full second. One SpeedTint
// serves all the calls, so their order is part of the test.
TEST(SpeedTintTest, FollowsTheTappingRateAndNeedsTwoSteps) {
    AnimationRecord animation;
    animation.levelMin = 1;
    animation.levelMax = 2;
    animation.upgradeTime = 60;
    animation.color = engine::kBlack;
    const std::array fast{0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    const std::array slow{1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f};

    SpeedTint tint;
    // A single step leaves nothing to tint between, so no colour comes back even for fast taps.
    animation.levelCount = 1;
    EXPECT_EQ(tint.update(animation, fast, 3, 0.5f), std::nullopt);
    animation.levelCount = 3;
    EXPECT_EQ(tint.update(animation, fast, 3, 0.5f), engine::kBlack);
    // The same taps a hundredth of a second later bring no further colour.
    EXPECT_EQ(tint.update(animation, fast, 3, 0.51f), std::nullopt);
    EXPECT_EQ(tint.update(animation, slow, 3, 6), engine::kWhite);
}

} // namespace
} // namespace melorune
