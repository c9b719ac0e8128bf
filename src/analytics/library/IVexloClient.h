#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace melorune {

/// What a record builder offers: a record of one table, filled value by value or from a row text, encoded
/// and kept as a cache file. The library's failures show in these results alone.
class IVexloClient {
public:
    virtual ~IVexloClient() = default;

    virtual bool Initialize() = 0;
    virtual void SetTableName(std::string_view name) = 0;
    virtual bool AddInfo(std::string_view text) = 0;
    virtual bool AddInt(std::string_view name, std::int64_t value) = 0;
    virtual bool AddString(std::string_view name, std::string_view text) = 0;
    virtual bool AddBinary(std::string_view name, std::string_view bytes) = 0;
    virtual bool WriteCache() = 0;
    virtual bool Serialize() = 0;
    virtual std::string_view GetStream() const = 0;
    virtual std::size_t GetSize() const = 0;
    virtual void Clear() = 0;
    /// No error code is kept.
    virtual int GetError() const = 0;
};

} // namespace melorune
