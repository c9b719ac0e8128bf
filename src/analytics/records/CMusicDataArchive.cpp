/*
 * Reports song card views and taps on locked songs, each on a local record that is also its own
 * table row. The record turns its fields into named strings and queues them as a task under its
 * table name.
 */
#include "analytics/records/CMusicDataArchive.h"

#include "analytics/KVexloWarper.h"

namespace melorune {

// Origins other than the home page and the song list give None. With that tab
// reportDiamondSongCard sends nothing, and reportGoldSongCard keeps the shared record's earlier
// tab.
ShowTab showTabOf(CardOrigin origin) {
    switch (origin) {
    case CardOrigin::HomePage:
        return ShowTab::Home;
    case CardOrigin::SongList:
        return ShowTab::SongList;
    default:
        return ShowTab::None;
    }
}

CMusicDataArchive::CMusicDataArchive() : ReporterBase("quorvelin2_buymusicdata") {}

void CMusicDataArchive::init() {
    initsource();
    initmusic_id();
    initmusic_id2();
    initmusic_name();
    initnum();
    initmusic_type();
    initaction();
}

void CMusicDataArchive::upload() {
    // The keys are the column names of the row, so a new field must be added here as well as in
    // init.
    setData({
        {"source", getStrsource()},
        {"music_id", getStrmusic_id()},
        {"music_id2", getStrmusic_id2()},
        {"music_name", getStrmusic_name()},
        {"num", getStrnum()},
        {"music_type", getStrmusic_type()},
        {"action", getStraction()},
    });
    KVexloWarper::instance().addTask(tableName(), getData());
}

void reportSong(CardOrigin origin, const ReportedSong& song, SongAction action, int views) {
    // Leaving early avoids building a record and its strings when reporting is off.
    if (!KVexloWarper::isEnabled()) {
        return;
    }
    CMusicDataArchive record;
    record.BeginWriteArchive();
    record.setsource(origin);
    record.setmusic_id(song.levelId);
    record.setmusic_id2(song.songId);
    record.setmusic_name(song.name);
    record.setnum(views);
    record.setmusic_type(song.onSale);
    record.setaction(action);
    record.EndWriteArchive();
}

} // namespace melorune
