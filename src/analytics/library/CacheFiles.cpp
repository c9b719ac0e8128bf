#include "analytics/library/CacheFiles.h"

#include "engine/io/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <utility>

namespace melorune {
namespace {

constexpr std::string_view kExtension = ".ich";
constexpr std::size_t kNameGroups = 4;
constexpr int kHexBase = 16;

std::uint32_t hexValue(std::string_view text) {
    std::uint32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, kHexBase);
    return value;
}

bool belongsToTable(std::string_view name, int tableIndex) {
    const std::string_view stem = name.substr(0, name.size() - kExtension.size());
    const auto isAllowed = [](unsigned char sign) {
        return std::isalnum(sign) != 0 || sign == '_' || sign == '-';
    };
    return stem.starts_with(engine::format("%d-", tableIndex)) && std::ranges::all_of(stem, isAllowed) &&
           engine::split(stem, '-').size() == kNameGroups;
}

} // namespace

CacheFileName CacheFileName::parse(std::string_view name) {
    std::vector<std::string> groups = engine::split(name, '-');
    const std::size_t dashes = groups.size() - 1;
    groups.resize(kNameGroups);
    return {.tableIndex = dashes >= 1 ? engine::toInt(groups[0]) : 0,
            .checksum = dashes >= 2 ? hexValue(groups[1]) : 0,
            .time = hexValue(groups[2]),
            .counter = hexValue(groups[3])};
}

std::string CacheFileName::text() const {
    return engine::format("%d-%x-%x-%x.ich", tableIndex, checksum, time, counter);
}

bool isCacheFileName(std::string_view name) {
    return name.ends_with(kExtension) && name.find('/') == std::string_view::npos;
}

std::vector<std::string> KEnumFileEx::Enum(const std::string& folder, std::optional<int> tableIndex) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename();
        if (isCacheFileName(name) && (!tableIndex || belongsToTable(name, *tableIndex)) &&
            entry->is_regular_file(error)) {
            names.push_back(std::move(name));
        }
    }
    std::ranges::sort(names, {}, [](const std::string& name) {
        const CacheFileName parsed = CacheFileName::parse(name);
        return std::pair(parsed.time, parsed.counter);
    });
    return names;
}

} // namespace melorune
