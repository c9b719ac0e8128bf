#pragma once

#include "analytics/records/EventRecord.h"

#include <string>

namespace melorune {

/// The way by which the gold store was reached.
enum class GoldSource { None = 0, TopBar = 1, OtherScreen = 2 };

/// The record of one visit to the gold store, which owns it.
class CEonomyArchive : public EventRecord<CEonomyArchive> {
public:
    MELORUNE_RECORD_FIELD(int, action)
    MELORUNE_RECORD_FIELD(GoldSource, source)
    MELORUNE_RECORD_FIELD(int, coin2_num)
    MELORUNE_RECORD_FIELD(std::string, gp_key)
    MELORUNE_RECORD_FIELD(std::string, coin_type) ///< The pack bought, or "0".
    MELORUNE_RECORD_FIELD(int, money)
    MELORUNE_RECORD_FIELD(int, package_id)

    void init();
    void upload() const;

    /// Starts the record and reports it; `fromOtherScreen` is the stored `CUserData::getClickCoin`.
    void reportOpened(bool fromOtherScreen);

    /// Reports the purchase of a pack, counted from 1, on the record of the opening.
    void reportPurchase(int pack);
};

} // namespace melorune
