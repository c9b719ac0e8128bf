/*
 * Formats a float for the reports with std::to_chars, which ignores the locale, so 0.5 is never
 * written with a decimal comma.
 */
#include "analytics/records/EventRecord.h"

#include <array>
#include <charconv>

namespace melorune {

std::string fractionText(float value) {
    constexpr int kDigits = 6;
    std::array<char, sizeof "-1.23456e+38"> text{};
    const auto written = std::to_chars(text.begin(), text.end(), static_cast<double>(value),
                                       std::chars_format::general, kDigits);
    return {text.begin(), written.ptr};
}

} // namespace melorune
