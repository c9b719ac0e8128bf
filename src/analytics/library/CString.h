#pragma once

#include "engine/io/Text.h"

#include <string>
#include <string_view>

namespace melorune {

/// The text of the analytics library, in which names are compared without regard to letter case.
class CString : public std::string {
public:
    CString() = default;
    explicit CString(std::string_view text) : std::string(text) {}

    /// The first or the last `count` characters, or as many as there are.
    CString Left(int count) const;
    CString Right(int count) const;

    /// 0 when the texts are equal but for the case of their ASCII letters.
    int CompareNoCase(std::string_view other) const;
    CString lowerCase() const;

    /// Replaces the content, as printf would write it.
    template <typename... Values>
    void Format(const char* pattern, Values... values) {
        assign(engine::format(pattern, values...));
    }
};

inline constexpr int kBitsPerHexDigit = 4;

/// Two lower-case hexadecimal digits for each byte.
std::string toHex(std::string_view bytes);

/// The value of a hexadecimal digit of either case, or -1.
int hexDigit(char digit);

} // namespace melorune
