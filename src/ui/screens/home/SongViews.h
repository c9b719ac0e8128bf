#pragma once

#include "analytics/records/CMusicDataArchive.h"
#include "data/levels/CLevelInfo.h"

#include <map>

namespace melorune {

/// A song as its card takes it: with its name, its composer and the player's present unlock state.
CLevelInfo songForCard(int levelId, CardOrigin origin);

/// Counts how often the songs that are for sale come into view on a page.
class SongViews {
public:
    explicit SongViews(CardOrigin origin) : m_origin(origin) {}

    /// Any other song is not counted.
    void _onItemPV(int row, int levelId);
    /// Reports the counts in the order of their rows, and starts again.
    void report();

private:
    struct ItemPvInfo {
        ReportedSong song;
        int views = 0;
    };

    CardOrigin m_origin;
    std::map<int, ItemPvInfo> m_counts;
};

} // namespace melorune
