/*
 * Reports what is shown and tapped on the screens, mostly on one shared record that keeps its
 * fields after it is sent. A follow-up can therefore repeat the last screen with just a new
 * action. First purchase and diamond song card reports use local records, so they do not disturb
 * what such a follow-up would repeat.
 */
#include "analytics/records/CUIShowArchive.h"

#include "analytics/KVexloWarper.h"
#include "services/plugins/SharePlatform.h"

namespace melorune {
namespace {

// Starts the record, sets the three fields common to these reports and returns the same record for
// chaining. Other fields must be set afterwards, since starting resets them.
CUIShowArchive& begin(CUIShowArchive& record, ShowTab tab, ShowArea area, ShowAction action) {
    record.BeginWriteArchive();
    record.settab(tab);
    record.setarea1(area);
    record.setaction(action);
    return record;
}

} // namespace

void CUIShowArchive::init() {
    // Source and song name start as the texts "0" and "null" rather than empty, so reports without
    // a song send "null" as its name.
    setsource("0");
    setmusic_name("null");
    inittab();
    initarea1();
    initarea_type();
    initsite();
    initmusic_id();
    initmusic_type();
    initaction();
    initclick_num();
    initgain_num();
}

void CUIShowArchive::upload() const {
    KVexloWarper::instance().reportUIShowArchive(*this);
}

// Maps a share platform to the area under which its button is reported; platforms without a case
// give None.
ShowArea CUIShowArchive::convertAction(SharePlatform platform) {
    switch (platform) {
    case SharePlatform::Facebook:
        return ShowArea::ShareFacebook;
    case SharePlatform::Messenger:
        return ShowArea::ShareMessenger;
    case SharePlatform::Twitter:
        return ShowArea::ShareTwitter;
    case SharePlatform::Other:
        return ShowArea::ShareSheet;
    default:
        return ShowArea::None;
    }
}

void reportScreen(ShowTab tab, ShowArea area, ShowAction action) {
    begin(CUIShowArchive::instance(), tab, area, action).EndWriteArchive();
}

void reportScreenAgain(ShowAction action) {
    CUIShowArchive& record = CUIShowArchive::instance();
    // The record is not started again, so tab, area and the other fields are those of the last
    // report on the shared record.
    record.setaction(action);
    record.EndWriteArchive();
}

void reportFirstPurchase(ShowArea area, ShowAction action) {
    CUIShowArchive record;
    begin(record, ShowTab::None, area, action).EndWriteArchive();
}

void reportVideoCard(ShowAction action, int taps, int diamonds) {
    CUIShowArchive& record = begin(CUIShowArchive::instance(), ShowTab::Home, ShowArea::VideoCard, action);
    record.setclick_num(taps);
    record.setgain_num(diamonds);
    record.EndWriteArchive();
}

void reportDiamondSongCard(ShowTab tab, int levelId, const std::string& songName, ShowAction action,
                           SongCardState state) {
    // A card on a page without a tab of its own is not reported.
    if (tab == ShowTab::None) {
        return;
    }
    CUIShowArchive record;
    begin(record, tab, ShowArea::DiamondSongCard, action);
    record.setmusic_id(levelId);
    record.setmusic_name(songName);
    record.setmusic_type(state);
    record.EndWriteArchive();
}

void reportGoldSongCard(ShowTab tab, int levelId, const std::string& songName, SongCardState state) {
    CUIShowArchive& record = CUIShowArchive::instance();
    // Without a tab the record is not restarted: it keeps the tab, area, level id and song name of
    // the previous shared report, and only the card state and action are set.
    if (tab != ShowTab::None) {
        begin(record, tab, ShowArea::None, ShowAction::Tapped);
        record.setmusic_id(levelId);
        record.setmusic_name(songName);
    }
    // Set after the branch, because starting the record there would clear it.
    record.setmusic_type(state);
    reportScreenAgain(ShowAction::Tapped);
}

} // namespace melorune
