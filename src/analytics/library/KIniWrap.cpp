#include "analytics/library/KIniWrap.h"

#include "analytics/library/CString.h"
#include "analytics/library/KFunction.h"
#include "engine/io/Text.h"

namespace melorune {

bool KIniWrap::LoadFile(const std::string& path) {
    // Nothing shorter can open a section and name a value; "[=" would read as a key in no section.
    constexpr std::size_t kShortestFile = 3;
    Clear();
    const auto text = KFunction::LoadFileToBuffer(KVexloFile::copyData(path));
    return text && text->size() >= kShortestFile && Parse(*text);
}

bool KIniWrap::SaveFile(const std::string& path) const {
    return KFunction::WriteBufferToFile(path, ToString());
}

bool KIniWrap::Parse(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    const std::size_t start = text.find('[');
    if (start == std::string_view::npos) {
        return false;
    }
    std::string section;
    for (const std::string& rawLine : engine::split(text.substr(start), '\n')) {
        const std::string_view line = engine::trim(rawLine);
        const std::size_t equals = line.find('=');
        if (line.starts_with('[') && line.ends_with(']')) {
            section = engine::trim(line.substr(1, line.size() - 2));
            if (section.empty()) {
                return false;
            }
        } else if (equals != std::string_view::npos && equals > 0) {
            Write(section, engine::trim(line.substr(0, equals)), engine::trim(line.substr(equals + 1)));
        } else if (!line.empty()) {
            return false;
        }
    }
    return true;
}

std::string KIniWrap::ToString() const {
    std::string text;
    for (const auto& [section, values] : m_sections) {
        text.append(1, '[').append(section).append("]\r\n");
        for (const auto& [key, value] : values) {
            text.append(key).append(1, '=').append(value).append("\r\n");
        }
    }
    return text;
}

int KIniWrap::Read(std::string_view section, std::string_view key, int fallback) const {
    const std::string* const value = find(section, key);
    return value != nullptr ? engine::toInt(*value) : fallback;
}

std::string KIniWrap::Read(std::string_view section, std::string_view key, std::string_view fallback) const {
    const std::string* const value = find(section, key);
    return value != nullptr ? *value : std::string(fallback);
}

std::optional<std::string> KIniWrap::readBinary(std::string_view section, std::string_view key) const {
    const std::string* const value = find(section, key);
    return value != nullptr ? StringToBinary(*value) : std::nullopt;
}

void KIniWrap::Write(std::string_view section, std::string_view key, int value) {
    Write(section, key, std::to_string(value));
}

void KIniWrap::Write(std::string_view section, std::string_view key, std::string_view value) {
    m_sections[CString(section).lowerCase()][CString(key).lowerCase()] = value;
}

void KIniWrap::writeBinary(std::string_view section, std::string_view key, std::string_view bytes) {
    Write(section, key, toHex(bytes));
}

std::optional<std::string> KIniWrap::StringToBinary(std::string_view digits) {
    std::string bytes;
    for (; digits.size() >= 2; digits.remove_prefix(2)) {
        const int high = hexDigit(digits[0]);
        const int low = hexDigit(digits[1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes += static_cast<char>(high << kBitsPerHexDigit | low);
    }
    return bytes;
}

const std::string* KIniWrap::find(std::string_view section, std::string_view key) const {
    const auto values = m_sections.find(CString(section).lowerCase());
    if (values == m_sections.end()) {
        return nullptr;
    }
    const auto value = values->second.find(CString(key).lowerCase());
    return value != values->second.end() ? &value->second : nullptr;
}

} // namespace melorune
