/*
 * Follows a visit to the diamond store on one shared record. Opening the store starts the record,
 * and the later steps add their fields and send it again through reportDiamondStep, so a purchase
 * still carries the source, pack and product id set before it. The opening therefore has to be
 * reported first.
 */
#include "analytics/records/CDiamondBuyArchive.h"

#include "analytics/KVexloWarper.h"

namespace melorune {
namespace {

CDiamondBuyArchive& record() {
    return CDiamondBuyArchive::instance();
}

// Gives Applies or Spent, so Unknown is left to a record whose state was not filled, such as the
// blank report.
FirstPurchaseBonus bonusState(bool applies) {
    return applies ? FirstPurchaseBonus::Applies : FirstPurchaseBonus::Spent;
}

} // namespace

// The action carries over: receivers see it again in the life store's blank report.
void CDiamondBuyArchive::init() {
    initgp_key();
    initsource();
    initdiamond_num();
    initpackage_id();
    initsource_type();
}

void CDiamondBuyArchive::upload() const {
    KVexloWarper::instance().reportDiamondBuyArchive(*this);
}

void reportDiamondStoreOpened(Diamond_SouceFrom source, bool firstPurchaseBonus) {
    // Starting comes before the setters because init clears the source and the bonus state.
    record().BeginWriteArchive();
    record().setsource(source);
    record().setsource_type(bonusState(firstPurchaseBonus));
    reportDiamondStep(DiamondAction::StoreOpened);
}

void reportDiamondPackTapped(int pack, const std::string& productId) {
    record().setpackage_id(pack);
    record().setgp_key(productId);
    reportDiamondStep(DiamondAction::PackTapped);
}

void reportDiamondVideoTapped() {
    record().setpackage_id(CDiamondBuyArchive::kVideoPackage);
    reportDiamondStep(DiamondAction::PackTapped);
}

void reportDiamondPurchase(int diamonds, bool firstPurchaseBonus) {
    record().setdiamond_num(diamonds);
    // The bonus state is passed again and replaces the one stored at the opening.
    record().setsource_type(bonusState(firstPurchaseBonus));
    reportDiamondStep(DiamondAction::Purchased);
}

void reportDiamondStep(DiamondAction action) {
    record().setaction(action);
    record().EndWriteArchive();
}

void reportBlankDiamondRecord() {
    record().BeginWriteArchive();
    record().EndWriteArchive();
}

} // namespace melorune
