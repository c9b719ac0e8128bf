#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Helpers for text. Numbers are read and written the same way in every locale.
namespace engine {

/// Formats as printf does, at any length.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// The number that the whole text spells, or nothing.
std::optional<std::int64_t> parseInteger(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

/// The number at the start of the text, after any blanks, or 0 when there is none: "12 gold" gives 12. A
/// whole number out of range gives the nearest that fits.
int toInt(std::string_view text);
std::int64_t toInt64(std::string_view text);
float toFloat(std::string_view text);
double toDouble(std::string_view text);

/// The shortest text that reads back as the same number.
std::string toText(double value);

/// The pieces between separators, empty ones included: "a,,b," has four, and empty text has one.
std::vector<std::string> split(std::string_view text, char separator);

/// The text without blanks and line ends at either end.
std::string_view trim(std::string_view text);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

} // namespace engine
