#pragma once

#include "sound/notation/KMusicBlock.h"
#include "sound/notation/NoteString.h"

#include <memory>
#include <string>
#include <vector>

namespace melorune {

class KMusicPlayer;

/// How one section of a song is played and shown.
struct MusicSection {
    float baseBeats = 0.0f; ///< The beats that one ordinary tile lasts.
    int bpm = 0;
    int musicCellId = 0;
    int aniId = 0;
    int bridgeAniId = 0;
    float acceleration = 0.0f;
};

/// Turns the note strings of one song section into blocks, one for each tile row.
class KMusicBlockBuilder {
public:
    explicit KMusicBlockBuilder(const MusicSection& section = {}) : m_section(section) {}

    /// A builder that has parsed the strings, or null when they do not parse.
    static std::unique_ptr<KMusicBlockBuilder> create(const std::string& melody,
                                                      const std::vector<std::string>& accompaniments);

    void Init(std::string melody, std::vector<std::string> accompaniments, float volumeFactor);
    /// Parses the strings given to `Init` and builds their blocks: none when a string does not parse.
    /// `unit` is the length of an ordinary tile, in units of 1/32 beat.
    void ParseAndBuild(int unit);
    /// Parses the strings and hangs each accompaniment cell on the melody cell during which it starts.
    bool ParseMusicBlocks(const std::string& melody, const std::vector<std::string>& accompaniments);
    void BuildBlockList(int unit);

    const MusicSection& section() const { return m_section; }
    /// The blocks stay where they are until the builder is cleared or builds again.
    std::vector<KMusicBlock>& GetBlocks() { return m_blocks; }
    const std::vector<KMusicBlock>& GetBlocks() const { return m_blocks; }

    /// Queues the whole melody, to play by itself.
    void BuildBackgroundPlayer(KMusicPlayer& player);

    void clear();
    void clearMusicBlock() { m_blocks.clear(); }

private:
    const KMusicMark* GetNextMark(std::size_t& from, int index) const;

    MusicSection m_section;
    float m_volumeFactor = 1.0f;
    std::string m_melodyText;
    std::vector<std::string> m_accompanimentTexts;
    NoteString m_melody;
    std::vector<KMusicBlock> m_blocks;
};

} // namespace melorune
