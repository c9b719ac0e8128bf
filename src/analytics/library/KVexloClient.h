#pragma once

#include "analytics/library/KSerialize.h"

#include <string>
#include <string_view>

namespace melorune {

class KDataFormat;
class KVexloControl;

/// Builds one record, from single values or from a row text, and stores it as one cache file.
class KVexloClient : public KSerialize {
public:
    /// Fails when reporting is off; nothing is cached then.
    bool Initialize();

    /// Adds the "name=value" pairs of a row text. A pair without "=" ends it with failure; those before stay.
    bool AddInfo(std::string_view text);

    bool WriteCache();
    void CleanCacheByTableIndex(int index) const;

private:
    std::string m_cacheFolder;
    const KDataFormat* m_format = nullptr;
    const KVexloControl* m_control = nullptr;
};

} // namespace melorune
