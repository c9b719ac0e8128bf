#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace melorune {

/// INI text, as in the control file and the server's answers. Sections and keys are kept in lower case;
/// there are no comments.
class KIniWrap {
public:
    using Sections = std::map<std::string, std::map<std::string, std::string>>;

    /// Replaces all values by those of a packaged file, which holds more than 2 bytes.
    bool LoadFile(const std::string& path);
    bool SaveFile(const std::string& path) const;

    /// Reads from the first "[" on. A bad line ends it with failure; the values before that line stay.
    bool Parse(std::string_view text);
    std::string ToString() const;

    int Read(std::string_view section, std::string_view key, int fallback) const;
    std::string Read(std::string_view section, std::string_view key, std::string_view fallback) const;
    /// The bytes of a hexadecimal value.
    std::optional<std::string> readBinary(std::string_view section, std::string_view key) const;
    const Sections& ReadAll() const { return m_sections; }

    void Write(std::string_view section, std::string_view key, int value);
    void Write(std::string_view section, std::string_view key, std::string_view value);
    void writeBinary(std::string_view section, std::string_view key, std::string_view bytes);
    void Clear() { m_sections.clear(); }

    /// Two hexadecimal digits to a byte; nothing at any other character.
    static std::optional<std::string> StringToBinary(std::string_view digits);

private:
    const std::string* find(std::string_view section, std::string_view key) const;

    Sections m_sections;
};

} // namespace melorune
