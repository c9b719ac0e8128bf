/*
 * Builds a fresh local record for each advertisement report and ends it at once, so no field
 * carries over from one report to the next.
 */
#include "analytics/records/CAdsDataArchive.h"

#include "analytics/KVexloWarper.h"

namespace melorune {
namespace {

CAdsDataArchive adRecord(AdScene scene, AdAction action, AdChance chance) {
    CAdsDataArchive record;
    record.setscene(scene);
    record.setaction(action);
    record.setgain_type(chance);
    return record;
}

} // namespace

void CAdsDataArchive::init() {
    *this = {};
}

void CAdsDataArchive::upload() const {
    KVexloWarper::instance().reportAdsDataArchive(*this);
}

void reportAd(AdScene scene, AdAction action, AdChance chance, AdShortage shortage) {
    CAdsDataArchive record = adRecord(scene, action, chance);
    // The shortage travels in askwindow_num, while the askwindow flag stays untouched here and is
    // set only by reportMoreDiamondsAd.
    record.setaskwindow_num(shortage);
    record.EndWriteArchive();
}

void reportMoreDiamondsAd(AdScene scene, AdAction action, AdChance chance) {
    CAdsDataArchive record = adRecord(scene, action, chance);
    record.setaskwindow(true);
    record.EndWriteArchive();
}

} // namespace melorune
