#pragma once

#include "analytics/library/KSerialize.h"
#include "analytics/library/KSingleton.h"

#include <string_view>

namespace melorune {

/// The public record, which describes the device and opens every packet. It is filled once.
class KVexloCommonTableInfo : public KSingleton<KVexloCommonTableInfo> {
public:
    KVexloCommonTableInfo();

    /// Empty when the record does not fit the format file.
    std::string_view getBuffer() const { return m_record.GetBuffer(); }

private:
    KSerialize m_record;
};

} // namespace melorune
