/*
 * Reports a gold store visit: the opening starts and fills the record, and a purchase resends it
 * with only the pack changed.
 */
#include "analytics/records/CEonomyArchive.h"

#include "analytics/KVexloWarper.h"

namespace melorune {

void CEonomyArchive::init() {
    *this = {};
}

void CEonomyArchive::upload() const {
    KVexloWarper::instance().reportEconomyArchive(*this);
}

void CEonomyArchive::reportOpened(bool fromOtherScreen) {
    constexpr int kStoreAction = 1;
    BeginWriteArchive();
    setsource(fromOtherScreen ? GoldSource::OtherScreen : GoldSource::TopBar);
    setaction(kStoreAction);
    setcoin_type("0");
    EndWriteArchive();
}

void CEonomyArchive::reportPurchase(int pack) {
    // Pack 3 is sent as "3" in place of the opening's "0"; source and action stay as the opening
    // set them.
    setcoin_type(std::to_string(pack));
    EndWriteArchive();
}

} // namespace melorune
