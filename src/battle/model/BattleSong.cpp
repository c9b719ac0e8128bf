/*
 * Maps block and section numbers that run on through all passes onto one stored list of sections.
 * The constructor fixes that list and its block total, by which getEndBlock and placeOf divide, so
 * neither works on a song without sections.
 */
#include "battle/model/BattleSong.h"

#include "engine/io/Log.h"
#include "engine/io/Text.h"

#include <algorithm>

namespace melorune {
namespace {

constexpr int kPassCodeUnit = 100000;
constexpr int kSectionCodeUnit = 1000;

} // namespace

BattleSong::BattleSong(std::vector<KMusicBlockBuilder*> builders) : m_builders(std::move(builders)) {
    std::erase_if(m_builders, [](const KMusicBlockBuilder* builder) {
        return builder->GetBlocks().empty() || builder->section().bpm <= 0 ||
               builder->section().baseBeats <= 0;
    });
    for (int section = 0; section < sectionCount(); ++section) {
        m_blockCount += blocksIn(section);
    }
}

bool BattleSong::isPlayable() const {
    return std::ranges::any_of(m_builders, [](const KMusicBlockBuilder* builder) {
        return !std::ranges::all_of(builder->GetBlocks(), isRest);
    });
}

bool BattleSong::isRest(const KMusicBlock& block) {
    return block.mark() ? block.mark() == MarkKind::Plain : block.CheckStopMark();
}

SongPlace BattleSong::placeOf(int block) const {
    // Whole passes come first, then sections are stepped over: with sections of 3 and 5 blocks,
    // block 12 gives section 2, index 4, and then section 3, index 1.
    int section = block / m_blockCount * sectionCount();
    int index = block % m_blockCount;
    while (index >= blocksIn(section)) {
        index -= blocksIn(section++);
    }
    auto& blocks = getBuilder(section).GetBlocks();
    // Nothing follows the last block, so it counts as the last tile too, even when it is a rest.
    return {.block = &blocks[index],
            .section = section,
            .index = index,
            .isLastBlock = index + 1 == blocksIn(section),
            .isLastTile = std::all_of(blocks.begin() + index + 1, blocks.end(), isRest)};
}

EndBlock BattleSong::getEndBlock(int section, int index) const {
    const int pass = section / sectionCount();
    const int sectionInPass = section % sectionCount();
    // For sections of 3 and 5 blocks, section 3 and index 1 give code 202002 and, with the 3
    // earlier blocks added below, count 13.
    EndBlock end{.code = (pass + 1) * kPassCodeUnit + (sectionInPass + 1) * kSectionCodeUnit + index + 1,
                 .count = pass * m_blockCount + index + 1};
    for (int earlier = 0; earlier < sectionInPass; ++earlier) {
        end.count += blocksIn(earlier);
    }
    for (int each = 0; each < sectionCount(); ++each) {
        engine::log::debug(engine::format("index======%d   size=======%d", each, blocksIn(each)));
    }
    return end;
}

} // namespace melorune
