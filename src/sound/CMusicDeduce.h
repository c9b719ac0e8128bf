#pragma once

#include "sound/notation/KMusicBlockBuilder.h"

#include <memory>
#include <vector>

namespace melorune {

/// The music of one level: a block builder for each section of its song.
class CMusicDeduce {
public:
    /// Makes the builders of the level; none when there is no such level.
    void ParseMusic(int levelId);
    /// The builders in song order. The first call builds their blocks.
    std::vector<KMusicBlockBuilder*> GetMusicBuilders();
    void clearMusicBuilders();

private:
    std::vector<std::unique_ptr<KMusicBlockBuilder>> m_builders;
    bool m_parsed = false;
};

} // namespace melorune
