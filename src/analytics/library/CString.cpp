#include "analytics/library/CString.h"

#include <algorithm>

namespace melorune {
namespace {

char lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

constexpr std::string_view kHexDigits = "0123456789abcdef";

} // namespace

CString CString::Left(int count) const {
    return CString(substr(0, std::max(count, 0)));
}

CString CString::Right(int count) const {
    return CString(substr(size() - std::min<std::size_t>(std::max(count, 0), size())));
}

int CString::CompareNoCase(std::string_view other) const {
    const auto [mine, theirs] = std::ranges::mismatch(*this, other, {}, lower, lower);
    if (mine == end() || theirs == other.end()) {
        return static_cast<int>(mine != end()) - static_cast<int>(theirs != other.end());
    }
    return lower(*mine) - lower(*theirs);
}

CString CString::lowerCase() const {
    CString result = *this;
    std::ranges::transform(result, result.begin(), lower);
    return result;
}

std::string toHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) {
        text += kHexDigits[byte / kHexDigits.size()];
        text += kHexDigits[byte % kHexDigits.size()];
    }
    return text;
}

int hexDigit(char digit) {
    const std::size_t value = kHexDigits.find(lower(digit));
    return value != std::string_view::npos ? static_cast<int>(value) : -1;
}

} // namespace melorune
