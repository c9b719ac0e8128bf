#pragma once

#include "analytics/records/CUIShowArchive.h"
#include "analytics/records/EventRecord.h"
#include "analytics/tables/ReporterBase.h"
#include "data/levels/CLevelInfo.h"

#include <string>

namespace melorune {

/// The same page as the screen record names it.
ShowTab showTabOf(CardOrigin origin);

enum class SongAction { None = 0, Viewed = 1, LockedTapped = 2, Bought = 3 };

/// The record of how often a song card was seen and what was done with a locked song. It is its own report
/// row, so each report has its own.
class CMusicDataArchive : public EventRecord<CMusicDataArchive>, public ReporterBase {
public:
    CMusicDataArchive();

    MELORUNE_RECORD_FIELD(CardOrigin, source)
    MELORUNE_RECORD_FIELD(int, music_id)  ///< The level id.
    MELORUNE_RECORD_FIELD(int, music_id2) ///< The song id.
    MELORUNE_RECORD_FIELD(std::string, music_name)
    MELORUNE_RECORD_FIELD(int, num)         ///< Views since the last report.
    MELORUNE_RECORD_FIELD(bool, music_type) ///< The card shows a sale.
    MELORUNE_RECORD_FIELD(SongAction, action)

    void init();
    void upload();
};

/// The song of a card, as it is reported.
struct ReportedSong {
    int levelId = 0;
    int songId = 0;
    std::string name;
    bool onSale = false;
};

void reportSong(CardOrigin origin, const ReportedSong& song, SongAction action, int views = 0);

} // namespace melorune
