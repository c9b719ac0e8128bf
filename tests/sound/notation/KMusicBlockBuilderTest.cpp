/*
 * Builds tiles from strings of melody and accompaniment and checks how cells are grouped and when
 * accompaniment starts. Delays are in units counted from the start of a cell or of a tile: [K]
 * lasts 32 units, [L] 16 and [M] 8.
 */
#include "sound/notation/KMusicBlockBuilder.h"

#include <gmock/gmock.h>

namespace melorune {
namespace {

using testing::ElementsAre;

std::vector<KMusicBlock> build(const std::string& melody,
                               const std::vector<std::string>& accompaniments = {}) {
    KMusicBlockBuilder builder;
    builder.Init(melody, accompaniments, 2.0f);
    builder.ParseAndBuild(kUnitsPerBeat);
    return builder.GetBlocks();
}

TEST(BlockBuilder, GroupsCellsIntoTiles) {
    // A block is written as its number of cells, with the kind of its mark in front.
    const std::pair<std::string, std::string> cases[] = {
        {"c1[K],d1[J],QR", "1 6<1 1 "},
        {"2<c1[L];d1[L]>,3<c[L],d[L],e[L]>,5<c[K]>", "2<2 3<3 5<1 "},
        {"1<c1[L],d1[L]>", "1 1 "},
        {"3<c[L],2<d[L],e[L]>,f[L]>,g[L]", "3<4 1 "},
        {"1<c[L],2<d[L],e[L]>,f[L]>", "1 2<2 1 "},
        {"3<c[L],d[L],2<e[L],f[L]>", "1 1 2<2 "},
        {"2<>,c[L],5<,d[L],e[L],>", "1 5<2 "},
    };
    for (const auto& [melody, expected] : cases) {
        std::string blocks;
        for (const KMusicBlock& block : build(melody)) {
            blocks += block.mark() ? std::to_string(static_cast<int>(*block.mark())) + "<" : "";
            blocks += std::to_string(block.GetCellCount()) + " ";
        }
        EXPECT_EQ(blocks, expected) << melody;
    }
}

TEST(BlockBuilder, HangsAccompanimentOnTheCellDuringWhichItStarts) {
    const auto blocks = build("c1[K],d1[K]", {"c[L],d[L],e[KL],f[K]"});
    ASSERT_EQ(blocks.size(), 2u);
    ASSERT_FALSE(blocks[0].cells().empty() || blocks[1].cells().empty());
    const MusicCells& first = blocks[0].cells()[0]->attachedCells();
    const MusicCells& second = blocks[1].cells()[0]->attachedCells();
    ASSERT_EQ(first.size(), 2u);
    // e starts at 16 + 16 = 32, just when d1 does. f would start at 32 + 48 = 80, after the
    // melody's end at 64, and hangs on no cell.
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[1]->delay(), 16);
    EXPECT_EQ(second[0]->delay(), 0);
    EXPECT_FLOAT_EQ(second[0]->volume(), 0.6f);
    EXPECT_EQ(blocks[1].cells()[0]->blockId(), 2);
}

TEST(BlockBuilder, CountsALongTilesAccompanimentFromItsStart) {
    const auto blocks = build("6<c1[K],d1[K]>,3<c[L],d[M],e[M]>", {"c[KL],d[L]", "e[L],f[K],g[L]"});
    // c and e both start at 0, d and g both at 48. Starts in common count once, which leaves
    // three.
    EXPECT_THAT(blocks.at(0).GetAccompanyDelayTimes(), ElementsAre(0, 16, 48));
    EXPECT_EQ(blocks.at(0).GetAccompanyCount(), 3);
    EXPECT_EQ(blocks.at(0).GetBlockTime(), 64);
    // No accompaniment starts after 64, so these are the starts of the tile's own cells.
    EXPECT_THAT(blocks.at(1).GetAccompanyDelayTimes(), ElementsAre(0, 16, 24));
}

TEST(BlockBuilder, ARestUnderWhichTheAccompanimentPlaysIsATile) {
    const auto blocks = build("S,S", {"S,c[J]"});
    EXPECT_TRUE(blocks.at(0).CheckStopMark());
    EXPECT_EQ(blocks.at(1).mark(), MarkKind::Accompanied);
}

TEST(BlockBuilder, ABadAccompanimentLeavesNoBlocks) {
    EXPECT_TRUE(build("c1[K]", {"c[K]", "nonsense"}).empty());
}

} // namespace
} // namespace melorune
