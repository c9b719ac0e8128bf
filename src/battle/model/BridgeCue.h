#pragma once

#include <optional>
#include <vector>

namespace melorune {

class BattleSong;

/// Where a section's bridge animation starts if it is to end with the section.
struct BridgeCue {
    int blockIndex = 0;
    float offset = 0; ///< Seconds into that block.
};

/// One entry for each section; none for a section without a bridge. A bridge that is longer than its section
/// starts with it.
std::vector<std::optional<BridgeCue>> buildAnimIndex(const BattleSong& song, bool arena);

} // namespace melorune
