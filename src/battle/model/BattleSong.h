#pragma once

#include "battle/model/RowNode.h"
#include "sound/notation/KMusicBlockBuilder.h"

namespace melorune {

/// Where in the song a run ended.
struct EndBlock {
    int code = 0;  ///< Pass, section and block, each counted from 1: 202006 is pass 2, section 2, block 6.
    int count = 0; ///< The blocks played up to and including that one.
};

/// The playable sections of a level's music, repeated without end. Sections and blocks are numbered on
/// through all passes.
class BattleSong {
public:
    /// A block's time is in units of 1/32 beat.
    static constexpr float kUnitsPerBeat = 32;
    static constexpr float kSecondsPerMinute = 60;

    BattleSong() = default;
    /// Leaves out the sections without blocks or without a tempo.
    explicit BattleSong(std::vector<KMusicBlockBuilder*> builders);

    /// Whether there is anything to tap. Nothing below may be asked of a song that has nothing.
    bool isPlayable() const;

    int sectionCount() const { return static_cast<int>(m_builders.size()); }
    int blockCount() const { return m_blockCount; }

    KMusicBlockBuilder& getBuilder(int section) const { return *m_builders[section % sectionCount()]; }
    const MusicSection& section(int section) const { return getBuilder(section).section(); }

    SongPlace placeOf(int block) const;
    KMusicBlock& getBlockByIndex(int block) const { return *placeOf(block).block; }
    EndBlock getEndBlock(int section, int index) const;

    static bool isRest(const KMusicBlock& block);

    /// In rows a second.
    static float speedOf(int bpm, float beatsPerRow) {
        return static_cast<float>(bpm) / kSecondsPerMinute / beatsPerRow;
    }
    float firstSpeed() const { return speedOf(section(0).bpm, section(0).baseBeats); }

private:
    int blocksIn(int section) const { return static_cast<int>(getBuilder(section).GetBlocks().size()); }

    std::vector<KMusicBlockBuilder*> m_builders;
    int m_blockCount = 0;
};

} // namespace melorune
