#pragma once

#include "analytics/library/CString.h"
#include "analytics/library/KSingleton.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace melorune {

/// One key of a table. The type is the word of the format file, checked only when a record is encoded.
struct KKeyFormat {
    CString name;
    CString type;
};

/// One line of the format file: "table:index key:type key:type ...".
struct KTableFormat {
    CString name;
    std::uint16_t index = 0;
    /// In the order of encoding: the bit keys come last.
    std::vector<KKeyFormat> keys;

    std::size_t GetBitCount() const;

    static std::optional<KTableFormat> ParseFormat(std::string_view line);
    static std::optional<KKeyFormat> ParseKeyNameAndType(std::string_view token);
};

/// The format file: the tables and the layout of their records. Read-only once loaded.
class KDataFormat : public KSingleton<KDataFormat> {
public:
    /// Always succeeds: without a usable file there are no tables, and no record encodes.
    bool Initialize();

    bool LoadFile(const std::string& path);

    /// Stops with failure at a bad line or a repeated name or index; the tables before it stay.
    bool Parse(std::string_view text);

    /// Null when there is no such table.
    const KTableFormat* GetTableFormat(int index) const;
    const KTableFormat* GetTableFormat(std::string_view name) const;

private:
    std::vector<KTableFormat> m_tables;
};

} // namespace melorune
