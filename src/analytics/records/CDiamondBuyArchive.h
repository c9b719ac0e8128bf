#pragma once

#include "analytics/records/EventRecord.h"
#include "core/CSingleton.h"
#include "services/plugins/Diamond_SouceFrom.h"

#include <string>

namespace melorune {

enum class DiamondAction {
    None = 0,
    StoreOpened = 2,
    PackTapped = 3,
    Purchased = 4,
    PurchaseFailed = 5,
    VideoWatched = 6,
    VideoClosed = 7,
};

enum class FirstPurchaseBonus { Unknown = 0, Applies = 1, Spent = 2 };

/// The record of one visit to the diamond store: the opening starts it and every later step extends it.
class CDiamondBuyArchive : public EventRecord<CDiamondBuyArchive>, public CSingleton<CDiamondBuyArchive> {
public:
    static constexpr int kVideoPackage = 4;

    MELORUNE_RECORD_FIELD(std::string, gp_key) ///< The product id of the pack.
    MELORUNE_RECORD_FIELD(Diamond_SouceFrom, source)
    MELORUNE_RECORD_FIELD(int, diamond_num)
    MELORUNE_RECORD_FIELD(int, package_id) ///< The pack, from 1, or `kVideoPackage`.
    MELORUNE_RECORD_FIELD(DiamondAction, action)
    MELORUNE_RECORD_FIELD(FirstPurchaseBonus, source_type)

    void init();
    void upload() const;
};

void reportDiamondStoreOpened(Diamond_SouceFrom source, bool firstPurchaseBonus);

/// Reports the buy button of a pack, counted from 1.
void reportDiamondPackTapped(int pack, const std::string& productId);
void reportDiamondVideoTapped();
void reportDiamondPurchase(int diamonds, bool firstPurchaseBonus);

/// Reports a step that sets no other field: a failed purchase or the end of the video.
void reportDiamondStep(DiamondAction action);

/// Starts the record and reports it unfilled, with its last action, as the life store does when it opens.
void reportBlankDiamondRecord();

} // namespace melorune
