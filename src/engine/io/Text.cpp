/*
 * Converts between text and numbers, and cuts, trims and replaces text. `parseInteger` and
 * `parseDouble` go through `parseWhole`, which refuses a text with anything left over; `toInt` and
 * its kin go through `parseStart`, which makes do with what it can read. Both rest on
 * `std::from_chars`, which ignores the locale, whereas `format` needs `PlainLocale` because printf
 * obeys it.
 */
#include "engine/io/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <limits>

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\f\v";

/// Gives this thread the "C" locale while it lives: a JVM around the library sets the user's.
class PlainLocale {
public:
    // `uselocale` affects the calling thread alone and returns its former locale, which the
    // destructor puts back.
    PlainLocale() : m_previous(uselocale(plain())) {}
    PlainLocale(const PlainLocale&) = delete;
    PlainLocale& operator=(const PlainLocale&) = delete;
    ~PlainLocale() { uselocale(m_previous); }

private:
    static locale_t plain() {
        static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
        return locale;
    }

    locale_t m_previous;
};

template <typename Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The pointer check turns down "12 gold". A leading blank or plus fails too, since
    // `from_chars` skips neither.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

template <typename Number>
Number parseStart(std::string_view text) {
    text = trim(text);
    // `from_chars` takes no plus sign, so "+5" is passed on as "5". "+-5" keeps its plus and gives
    // 0; without it, the result would be -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), number).ec;
    // On overflow `from_chars` leaves a whole number untouched, so "99999999999" would give 0 as
    // an `int` instead of 2147483647.
    if (std::is_integral_v<Number> && error == std::errc::result_out_of_range) {
        return text.starts_with('-') ? std::numeric_limits<Number>::min()
                                     : std::numeric_limits<Number>::max();
    }
    return number;
}

} // namespace

std::string format(const char* pattern, ...) {
    const PlainLocale locale;
    std::va_list arguments;
    va_start(arguments, pattern);
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);

    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    // Measuring used up the arguments, so they are started anew. The extra byte is the terminator,
    // which falls on the string's own.
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    return parseWhole<std::int64_t>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    return parseWhole<double>(text);
}

int toInt(std::string_view text) {
    return parseStart<int>(text);
}

std::int64_t toInt64(std::string_view text) {
    return parseStart<std::int64_t>(text);
}

float toFloat(std::string_view text) {
    return parseStart<float>(text);
}

double toDouble(std::string_view text) {
    return parseStart<double>(text);
}

std::string toText(double value) {
    constexpr std::size_t kLongestDouble = 32;
    std::array<char, kLongestDouble> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr};
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view trim(std::string_view text) {
    // A text of blanks alone is emptied here, and below `npos + 1` wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Inserted text is not searched again: "a" to "aa" turns "aba" into "aabaa". An empty `from`
    // would match at 0 forever, so it leaves the text as it is.
    for (std::size_t start = 0; !from.empty() && (start = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, start)).append(to);
        text.remove_prefix(start + from.size());
    }
    return result.append(text);
}

} // namespace engine
