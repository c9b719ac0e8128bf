#include "analytics/library/KDataFormat.h"

#include "analytics/library/KFunction.h"
#include "engine/io/Log.h"
#include "engine/io/Text.h"

#include <algorithm>
#include <utility>

namespace melorune {
namespace {

bool isBitKey(const KKeyFormat& key) {
    return key.type.CompareNoCase("bit") == 0;
}

} // namespace

std::size_t KTableFormat::GetBitCount() const {
    return std::ranges::count_if(keys, isBitKey);
}

std::optional<KTableFormat> KTableFormat::ParseFormat(std::string_view line) {
    std::vector<KKeyFormat> tokens;
    for (const std::string& word : engine::split(engine::replaceAll(line, "\t", " "), ' ')) {
        if (const auto token = ParseKeyNameAndType(word)) {
            tokens.push_back(*token);
        } else if (!word.empty()) {
            return std::nullopt;
        }
    }
    if (tokens.empty()) {
        return std::nullopt;
    }
    const int index = engine::toInt(tokens.front().type);
    if (!std::in_range<std::uint16_t>(index)) {
        return std::nullopt;
    }
    KTableFormat table{
        tokens.front().name, static_cast<std::uint16_t>(index), {tokens.begin() + 1, tokens.end()}};
    std::ranges::stable_partition(table.keys, [](const KKeyFormat& key) { return !isBitKey(key); });
    return table;
}

std::optional<KKeyFormat> KTableFormat::ParseKeyNameAndType(std::string_view token) {
    const std::size_t colon = token.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == token.size()) {
        return std::nullopt;
    }
    return KKeyFormat{CString(token.substr(0, colon)), CString(token.substr(colon + 1))};
}

bool KDataFormat::Initialize() {
    const std::string path = KFunction::GetModulePath() + "kfmt.dat";
    if (!LoadFile(path) || m_tables.empty()) {
        engine::log::badContent("format file", path, "missing or malformed");
    }
    return true;
}

bool KDataFormat::LoadFile(const std::string& path) {
    const auto text = KFunction::LoadFileToBuffer(KVexloFile::copyData(path));
    return text && Parse(*text);
}

bool KDataFormat::Parse(std::string_view text) {
    for (const std::string& rawLine : engine::split(text.substr(0, text.find('\0')), '\n')) {
        const std::string_view line = engine::trim(rawLine);
        if (line.empty()) {
            continue;
        }
        auto table = KTableFormat::ParseFormat(line);
        if (!table || GetTableFormat(table->index) != nullptr || GetTableFormat(table->name) != nullptr) {
            return false;
        }
        m_tables.push_back(std::move(*table));
    }
    return true;
}

const KTableFormat* KDataFormat::GetTableFormat(int index) const {
    const auto table = std::ranges::find(m_tables, index, &KTableFormat::index);
    return table != m_tables.end() ? &*table : nullptr;
}

const KTableFormat* KDataFormat::GetTableFormat(std::string_view name) const {
    const auto table = std::ranges::find_if(
        m_tables, [name](const KTableFormat& each) { return each.name.CompareNoCase(name) == 0; });
    return table != m_tables.end() ? &*table : nullptr;
}

} // namespace melorune
