/*
 * Parses a melody with its accompaniments and cuts it into blocks. Parsing hangs accompaniment
 * cells on the melody cells; building then walks the melody once, making one block for each marked
 * run or single unmarked cell. Parsing must come first, and the blocks share their cells with the
 * stored melody.
 */
#include "sound/notation/KMusicBlockBuilder.h"

#include "sound/KMusicPlayer.h"

#include <span>

namespace melorune {
namespace {

/// Cells that start after the melody has ended are dropped.
void attach(const MusicCells& accompaniment, const MusicCells& melody) {
    auto next = accompaniment.begin();
    int nextStart = 0;
    int start = 0;
    for (const auto& cell : melody) {
        // Both lines start at 0 and are walked together. With melody lengths 32 and 32 and
        // accompaniment lengths 24, 24 and 24, the first cell takes the starts 0 and 24, and the
        // second takes 48 at offset 16. A start exactly on a boundary goes to the later cell.
        for (; next != accompaniment.end() && nextStart < start + cell->length(); ++next) {
            cell->AttatchLowCells(*next, nextStart - start);
            nextStart += (*next)->length();
        }
        start += cell->length();
    }
}

KMusicBlock makeBlock(std::span<const std::shared_ptr<KMusicCell>> cells, std::optional<MarkKind> mark) {
    KMusicBlock block(mark);
    int start = 0;
    for (const auto& cell : cells) {
        if (mark == MarkKind::Accompanied) {
            // `start` is the cell's place in the block, so the delays of its accompaniment come to
            // count from the block's start. Blocks of other kinds leave these cells on the melody.
            block.AddAccompanyCell(cell->detachLowCells(), start);
        }
        block.AddCell(cell);
        start += cell->length();
    }
    return block;
}

} // namespace

std::unique_ptr<KMusicBlockBuilder>
KMusicBlockBuilder::create(const std::string& melody, const std::vector<std::string>& accompaniments) {
    auto builder = std::make_unique<KMusicBlockBuilder>();
    return builder->ParseMusicBlocks(melody, accompaniments) ? std::move(builder) : nullptr;
}

void KMusicBlockBuilder::Init(std::string melody, std::vector<std::string> accompaniments,
                              float volumeFactor) {
    m_melodyText = std::move(melody);
    m_accompanimentTexts = std::move(accompaniments);
    m_volumeFactor = volumeFactor;
}

void KMusicBlockBuilder::ParseAndBuild(int unit) {
    // The result can be ignored: a failed parse leaves the melody empty, and no blocks are built
    // from that.
    ParseMusicBlocks(m_melodyText, m_accompanimentTexts);
    BuildBlockList(unit);
}

bool KMusicBlockBuilder::ParseMusicBlocks(const std::string& melody,
                                          const std::vector<std::string>& accompaniments) {
    clear();
    const float volume = m_volumeFactor * kNoteVolume;
    std::optional<NoteString> parsed = NoteString::parse(melody, volume);
    if (!parsed) {
        return false;
    }
    for (const std::string& text : accompaniments) {
        const std::optional<NoteString> accompaniment = NoteString::parse(text, volume);
        if (!accompaniment) {
            return false;
        }
        // This works on the local parse, so a later string that fails leaves no half-filled melody
        // behind.
        attach(accompaniment->cells, parsed->cells);
    }
    m_melody = std::move(*parsed);
    return true;
}

void KMusicBlockBuilder::BuildBlockList(int unit) {
    clearMusicBlock();
    const std::span cells(m_melody.cells);
    std::size_t markPosition = 0;
    // The step is the size of the block just made. It is never 0, as `GetNextMark` passes over
    // empty marks and unmarked blocks hold one cell.
    for (int index = 0; index < std::ssize(cells); index += m_blocks.back().GetCellCount()) {
        const KMusicMark* const mark = GetNextMark(markPosition, index);
        if (mark && mark->firstCell == index) {
            m_blocks.push_back(makeBlock(cells.subspan(index, mark->endCell - index), mark->kind));
        } else if (cells[index]->length() <= unit || cells[index]->IsStopCells()) {
            m_blocks.push_back(makeBlock(cells.subspan(index, 1), std::nullopt));
        } else {
            // A cell longer than a tile gets its accompaniment as separate delay points: with a
            // unit of 32, a note of 64 does and one of 32 does not.
            m_blocks.push_back(makeBlock(cells.subspan(index, 1), MarkKind::Accompanied));
        }
        m_blocks.back().SetBlockID(static_cast<int>(m_blocks.size()));
    }
}

const KMusicMark* KMusicBlockBuilder::GetNextMark(std::size_t& from, int index) const {
    for (; from < m_melody.marks.size(); ++from) {
        // `from` moves past a mark for good once its first cell lies behind `index`, so a mark
        // that begins inside a finished block is dropped.
        const KMusicMark& mark = m_melody.marks[from];
        // A mark that is empty or was never closed counts as absent.
        if (mark.kind != MarkKind::Plain && mark.firstCell >= index && mark.endCell > mark.firstCell) {
            return &mark;
        }
    }
    return nullptr;
}

void KMusicBlockBuilder::BuildBackgroundPlayer(KMusicPlayer& player) {
    for (const auto& cell : m_melody.cells) {
        cell->Reset();
    }
    // The block is a temporary, but the melody goes on holding its cells.
    makeBlock(m_melody.cells, std::nullopt).Play(player, KMusicBlock::kAllCells);
}

void KMusicBlockBuilder::clear() {
    // The texts given to `Init` stay, because `ParseAndBuild` passes them by reference into the
    // parse that calls this.
    m_melody = {};
    clearMusicBlock();
}

} // namespace melorune
