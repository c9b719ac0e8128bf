#pragma once

#include "analytics/library/CString.h"
#include "analytics/library/KStream.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace melorune {

struct KKeyFormat;

/// A packet takes no further record once it has this many bytes.
inline constexpr std::size_t kPacketFill = 3072;
/// The longest record with which a packet's size still fits its 16 bits.
inline constexpr std::size_t kMaxRecordSize = std::numeric_limits<std::uint16_t>::max() - kPacketFill;

/// One value of a record. A number is held as its decimal text.
struct KKeyValue {
    enum class Type { String, Number, Binary };

    CString name;
    std::string value;
    Type type = Type::String;
};

/// The values of one record.
struct KTableValue {
    std::string tableName;
    std::vector<KKeyValue> values;

    /// The first value of that name in any letter case, or null.
    const KKeyValue* GetKeyValue(std::string_view name) const;
};

/// Encodes one record by the format file: the table's index, a block with one bit for each bit key, then the
/// other keys in their order.
class KSerialize {
public:
    const std::string& tableName() const { return m_record.tableName; }
    void SetTableName(std::string_view name);
    void AddString(std::string_view name, std::string_view text);
    void AddInt(std::string_view name, std::int64_t value);
    void AddBinary(std::string_view name, std::string_view bytes);
    void Clear() { *this = {}; }

    /// Fails for an unknown table or type, a key without a value, and a record that is too long.
    bool Serialize();

    /// The bytes of the last successful encoding.
    std::string_view GetBuffer() const { return m_stream.GetStream(); }

private:
    void add(std::string_view name, std::string_view value, KKeyValue::Type type);
    bool encode();
    bool writeValue(const KKeyFormat& key, const KKeyValue& value);
    void writeSized(std::string_view bytes);

    std::optional<bool> m_result; ///< Empty until the record is encoded after its last change.
    KTableValue m_record;
    KStreamWriter m_stream;
};

} // namespace melorune
