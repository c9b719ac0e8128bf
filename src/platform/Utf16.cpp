/*
 * Transcodes between UTF-8 and UTF-16 with RapidJSON's encodings, one character at a time. Two
 * small adapters let those encodings read from a view and append to a string, and both public
 * functions run the same loop with the encodings swapped.
 */
#include "platform/Utf16.h"

#include <rapidjson/encodings.h>

namespace melorune {
namespace {

constexpr unsigned kReplacementCharacter = 0xFFFD;

/// The stream that RapidJSON's encodings read from.
template <typename Unit>
struct Source {
    using Ch = Unit;

    // Past the end this yields a zero unit, so a sequence that is cut short fails to decode
    // instead of reading beyond the text.
    Ch Take() { return position < text.size() ? text[position++] : Ch(); }

    std::basic_string_view<Unit> text;
    std::size_t position = 0;
};

/// The stream that they write to.
template <typename Unit>
struct Sink {
    using Ch = Unit;

    void Put(Ch unit) { text.push_back(unit); }

    std::basic_string<Unit> text;
};

template <typename From, typename To>
std::basic_string<typename To::Ch> convert(std::basic_string_view<typename From::Ch> text) {
    Source<typename From::Ch> source{text};
    Sink<typename To::Ch> sink;
    while (source.position < text.size()) {
        const std::size_t start = source.position;
        unsigned character = 0;
        if (!From::Decode(source, &character)) {
            character = kReplacementCharacter;
            // The decoder may have taken good units along with the bad one, so reading resumes one
            // unit after the start: of the bytes E2 41, E2 is replaced and 41 is still read as
            // "A".
            source.position = start + 1;
        }
        To::Encode(sink, character);
    }
    return sink.text;
}

} // namespace

std::u16string toUtf16(std::string_view text) {
    return convert<rapidjson::UTF8<char>, rapidjson::UTF16<char16_t>>(text);
}

std::string toUtf8(std::u16string_view text) {
    return convert<rapidjson::UTF16<char16_t>, rapidjson::UTF8<char>>(text);
}

} // namespace melorune
