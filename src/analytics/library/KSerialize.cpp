#include "analytics/library/KSerialize.h"

#include "analytics/library/KDataFormat.h"
#include "core/Deployment.h"
#include "engine/io/Text.h"

#include <algorithm>

namespace melorune {
namespace {

constexpr std::size_t kBitsPerByte = KStreamWriter::kBitsPerByte;

std::string masked(std::string text) {
    for (char& byte : text) {
        byte = static_cast<char>(byte ^ deployment().analyticsStringMask);
    }
    return text;
}

// Receivers expect half as many bytes as digits whatever the text: what cannot be read stays zero.
std::string bytesOfHex(std::string_view digits) {
    std::string bytes(digits.size() / 2, '\0');
    if (digits.size() % 2 != 0) {
        return bytes;
    }
    for (std::size_t place = 0; place < digits.size() && hexDigit(digits[place]) >= 0; ++place) {
        const int shift = place % 2 == 0 ? kBitsPerHexDigit : 0;
        bytes[place / 2] |= static_cast<char>(hexDigit(digits[place]) << shift);
    }
    return bytes;
}

} // namespace

const KKeyValue* KTableValue::GetKeyValue(std::string_view name) const {
    const auto value = std::ranges::find_if(
        values, [name](const KKeyValue& each) { return each.name.CompareNoCase(name) == 0; });
    return value != values.end() ? &*value : nullptr;
}

void KSerialize::SetTableName(std::string_view name) {
    m_record.tableName = name;
    m_result.reset();
}

void KSerialize::AddString(std::string_view name, std::string_view text) {
    add(name, text, KKeyValue::Type::String);
}

void KSerialize::AddInt(std::string_view name, std::int64_t value) {
    add(name, std::to_string(value), KKeyValue::Type::Number);
}

void KSerialize::AddBinary(std::string_view name, std::string_view bytes) {
    add(name, bytes, KKeyValue::Type::Binary);
}

bool KSerialize::Serialize() {
    if (!m_result) {
        m_stream.Clear();
        m_result = encode();
        if (!*m_result) {
            m_stream.Clear();
        }
    }
    return *m_result;
}

void KSerialize::add(std::string_view name, std::string_view value, KKeyValue::Type type) {
    m_record.values.push_back({CString(name), std::string(value), type});
    m_result.reset();
}

bool KSerialize::encode() {
    const KTableFormat* const table = KDataFormat::instance().GetTableFormat(m_record.tableName);
    if (table == nullptr) {
        return false;
    }
    m_stream.writeNumber<std::uint16_t>(table->index);
    std::string bits((table->GetBitCount() + kBitsPerByte - 1) / kBitsPerByte, '\0');
    m_stream.WriteBinary(bits);

    std::size_t bit = 0;
    for (const KKeyFormat& key : table->keys) {
        const KKeyValue* const value = m_record.GetKeyValue(key.name);
        if (value == nullptr) {
            return false;
        }
        if (key.type == "bit") {
            const bool isSet = static_cast<std::uint8_t>(engine::toInt64(value->value)) != 0;
            bits[bit / kBitsPerByte] |= static_cast<char>(static_cast<int>(isSet) << bit % kBitsPerByte);
            ++bit;
        } else if (!writeValue(key, *value)) {
            return false;
        }
    }
    m_stream.overwrite(sizeof table->index, bits);
    // A text whose length has wrapped fails here too.
    return m_stream.GetSize() <= kMaxRecordSize;
}

bool KSerialize::writeValue(const KKeyFormat& key, const KKeyValue& value) {
    const std::int64_t number = engine::toInt64(value.value);
    if (key.type == "byte") {
        m_stream.writeNumber<std::int8_t>(number);
    } else if (key.type == "short") {
        m_stream.writeNumber<std::int16_t>(number);
    } else if (key.type == "int") {
        m_stream.writeNumber<std::int32_t>(number);
    } else if (key.type == "int64") {
        m_stream.writeNumber<std::int64_t>(number);
    } else if (key.type == "string") {
        writeSized(masked(value.value));
    } else if (key.type == "binary" && value.type != KKeyValue::Type::Number) {
        writeSized(value.type == KKeyValue::Type::Binary ? value.value : bytesOfHex(value.value));
    } else {
        return false;
    }
    return true;
}

void KSerialize::writeSized(std::string_view bytes) {
    m_stream.writeNumber<std::uint16_t>(std::ssize(bytes));
    m_stream.WriteBinary(bytes);
}

} // namespace melorune
