#pragma once

#include "analytics/records/EventRecord.h"
#include "core/CSingleton.h"

namespace melorune {

/// The record of a gold purchase. It has no report table, so starting and ending it have no effect.
class CCoinBuyArchive : public EventRecord<CCoinBuyArchive>, public CSingleton<CCoinBuyArchive> {
public:
    MELORUNE_RECORD_FIELD(int, action)
    MELORUNE_RECORD_FIELD(int, source)
    MELORUNE_RECORD_FIELD(int, coin2_num)
    MELORUNE_RECORD_FIELD(int, coin_type)

    void init() {}
    void upload() const {}
};

} // namespace melorune
