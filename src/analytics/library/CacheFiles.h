#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace melorune {

/// The name of a cache file, which holds one encoded record and nothing else.
struct CacheFileName {
    int tableIndex = 0;
    std::uint32_t checksum = 0;
    std::uint32_t time = 0;
    std::uint32_t counter = 0;

    /// Reads as much as can be read; the rest is 0.
    static CacheFileName parse(std::string_view name);
    std::string text() const;
};

bool isCacheFileName(std::string_view name);

namespace KEnumFileEx {

/// The names of the cache files in the folder, oldest first: those of one table, or all.
std::vector<std::string> Enum(const std::string& folder, std::optional<int> tableIndex = std::nullopt);

} // namespace KEnumFileEx

} // namespace melorune
