/*
 * Checks how note strings are read by NoteString, KMusicBlockBuilder and CMusicParse. The helper
 * flattens a parse into one line of text, so that a table of inputs can be compared with plain
 * strings. A random test then feeds the same text to the parser and the block builder and holds
 * them to the same number of cells.
 */
#include "sound/notation/NoteString.h"

#include "sound/notation/CMusicParse.h"
#include "sound/notation/KMusicBlockBuilder.h"

#include <gmock/gmock.h>

#include <random>

namespace melorune {
namespace {

using testing::ElementsAre;

/// Each cell as "names/style/length".
std::string describe(std::string_view text) {
    const auto parsed = NoteString::parse(text);
    if (!parsed) {
        return "failed";
    }
    std::string description;
    for (const auto& cell : parsed->cells) {
        description += description.empty() ? "" : " ";
        for (const KMusicSymbol& member : cell->members()) {
            description.append(member.isSilent() ? "_" : member.name()).append("/");
        }
        description += std::to_string(static_cast<int>(cell->style())) + "/" + std::to_string(cell->length());
    }
    return description;
}

TEST(NoteString, ReadsCells) {
    // The letters in brackets add up: L is 16 and K is 32, so [KL] gives 48, and H with P gives
    // 256 + 1 = 257 despite the space, line break and question mark. Neighbouring separators make
    // no cell, and an empty name reads as A-3.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"c1[L],g1[KL];;g1[J];", "c1/2/16 g1/2/48 g1/2/64"},
        {" c 1[H\nP?]", "c1/2/257"},
        {"(c1.f1.a1)[J]", "c1/f1/a1/4/64"},
        {"!c1[L],!(c1.e1)[L],!(c1@e1)[L]", "c1/32/16 c1/e1/32/16 c1/e1/8/16"},
        {"(c1@e1~g1.c2)[K]", "c1/e1/g1/c2/16/32"},
        {"(c&d)[],(c^d)[],(c$d)[],(c%d)[],(c!d)[]", "c/d/64/0 c/d/128/0 c/d/256/0 c/d/512/0 c/d/1024/0"},
        {"QR,Y,(c1.Z)[L]", "1/384 1/1 c1/_/4/16"},
        {"C[P],#c[P],[L],(c1..e1)[K]", "C-2/2/1 #c/2/1 A-3/2/16 c1/A-3/e1/4/32"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(describe(text), expected) << text;
    }
}

TEST(NoteString, FailsAsAWhole) {
    // At 256 for each H this length would come to 25,600,000, which the parser must refuse.
    const std::string huge = "c1[" + std::string(100'000, 'H') + "]";
    for (const std::string bad : {"Q[L]", "Z", "c1", "c1[L", "c1]L[", "c1[L]x", "c1.e1[L]", "(c1.h1)[L]",
                                  "c6[L]", "4<c1[L]>", "c1[L]>", "2<c1[L]>>", "2<3<c1[L]>", huge.c_str()}) {
        // Valid cells stand on both sides, so a parser that merely skipped the bad piece would be
        // caught.
        EXPECT_EQ(describe("d1[K]," + bad + ",e1[K]"), "failed") << bad.substr(0, 20);
    }
}

TEST(NoteString, AnyTextFailsOrPutsEveryCellInOneBlock) {
    const std::string_view pieces[] = {"c1[L]", "(c.e@g)[J]", "T", ",", ",", ",", ";", "1<", "2<",
                                       "6<",    ">",          ">", "[", "]", "(", ")", "!",  "~"};
    // The fixed seed repeats the same texts on every run.
    std::mt19937 random(1);
    int parsedCount = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        for (auto count = random() % 10; count > 0; --count) {
            text += pieces[random() % std::size(pieces)];
        }
        const auto parsed = NoteString::parse(text);
        KMusicBlockBuilder builder;
        builder.Init(text, {text}, 1.0f);
        builder.ParseAndBuild(kUnitsPerBeat);
        std::size_t cells = 0;
        for (const KMusicBlock& block : builder.GetBlocks()) {
            ASSERT_GT(block.GetCellCount(), 0) << text;
            cells += block.cells().size();
        }
        // A failed parse must leave the builder without cells, not with those read before the
        // fault.
        ASSERT_EQ(cells, parsed ? parsed->cells.size() : 0) << text;
        parsedCount += cells > 0 ? 1 : 0;
    }
    // Guards against a run in which nearly every text fails and the comparison proves little.
    EXPECT_GT(parsedCount, 100);
}

TEST(BeatParser, ReadsOnlyThePiecesThatASeparatorCloses) {
    // The last piece, g1[K], has no separator after it, so four cells come from five pieces.
    const std::vector<CMusicCell> cells = CMusicParse().Parse("c1[K];(c1.e1)[L],!d1[JK],S,g1[K]");
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_THAT(cells[0].names, ElementsAre("c1"));
    EXPECT_FLOAT_EQ(cells[0].seconds, 0.625f);
    EXPECT_THAT(cells[1].names, ElementsAre("c1", "e1"));
    EXPECT_THAT(cells[2].names, ElementsAre("d1"));
    EXPECT_EQ(cells[3].kind, CMusicCell::Kind::Rest);
    EXPECT_FLOAT_EQ(cells[3].seconds, 1.25f);
}

} // namespace
} // namespace melorune
