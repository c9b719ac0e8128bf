/*
 * Reports the steps of a run on one shared play record and a result page's gift on a local one.
 * The shared reports set only the action, plus the continue count for the offer, and send the
 * other fields as they were last set. None of them starts the shared record, so it must already be
 * started and filled for the current run.
 */
#include "analytics/records/CBattleArchive.h"

#include "analytics/KVexloWarper.h"

namespace melorune {

// Receivers expect the two speeds and the dead tile's number to carry over from the run before.
void CBattleArchive::init() {
    initarena();
    initaction();
    initplayer_level();
    initmusic_id();
    initmusic_id2();
    initmusic_name();
    initpass_record();
    initmax_score();
    initmax_star();
    initplay_result();
    initscore_type();
    initmusic_score();
    initmusic_star();
    initdead_tile();
    initdead_site();
    initdead_block();
    inittouch_count();
    initmusic_time1();
    initcoin1_num();
    initexp1_num();
    initlife1_num();
    initshare_type();
    initstate();
}

void CBattleArchive::upload() const {
    KVexloWarper::instance().reportBattleArchive(*this);
}

void reportPlay(PlayAction action) {
    CBattleArchive& record = CBattleArchive::instance();
    record.setaction(action);
    record.EndWriteArchive();
}

void reportContinueOffer(PlayAction action, int continueCount) {
    // The count must be set first, because reportPlay sends the record at once. It then stays on
    // the record for later reports until init clears it.
    CBattleArchive::instance().setstate(continueCount);
    reportPlay(action);
}

void reportResultGift(PlayAction action, bool hallRun, int songId) {
    CBattleArchive record;
    record.BeginWriteArchive();
    record.setarena(hallRun);
    record.setaction(action);
    record.setmusic_id2(songId);
    record.EndWriteArchive();
}

} // namespace melorune
