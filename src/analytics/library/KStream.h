#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace melorune {

/// A growing buffer of bytes that counts its writes. Numbers are little-endian.
class KStreamWriter {
public:
    void WriteBinary(std::string_view bytes) {
        m_bytes += bytes;
        ++m_count;
    }

    /// Writes the low bytes of the value, as many as `Number` has.
    template <typename Number>
    void writeNumber(std::int64_t value) {
        std::string bytes(sizeof(Number), '\0');
        for (char& byte : bytes) {
            byte = static_cast<char>(value);
            value >>= kBitsPerByte;
        }
        WriteBinary(bytes);
    }

    /// Replaces bytes that were written before.
    void overwrite(std::size_t offset, std::string_view bytes) {
        m_bytes.replace(offset, bytes.size(), bytes);
    }

    std::string_view GetStream() const { return m_bytes; }
    std::size_t GetSize() const { return m_bytes.size(); }
    int GetCount() const { return m_count; }

    void Clear() {
        m_bytes.clear();
        m_count = 0;
    }

    static constexpr int kBitsPerByte = 8;

private:
    std::string m_bytes;
    int m_count = 0;
};

/// Reads bytes that it does not own from front to back.
class KStreamReader {
public:
    void SetStream(std::string_view bytes) { m_rest = bytes; }
    bool IsEnd() const { return m_rest.empty(); }

    /// Fills `target`, or reads nothing when too few bytes are left.
    bool ReadBinary(std::span<char> target) {
        if (target.size() > m_rest.size()) {
            return false;
        }
        m_rest.remove_prefix(m_rest.copy(target.data(), target.size()));
        return true;
    }

private:
    std::string_view m_rest;
};

} // namespace melorune
