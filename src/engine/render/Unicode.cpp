/*
 * Converts between UTF-8 and code points, and sorts characters for breaking lines and for mixing
 * writing directions. The tests compare against fixed ranges and sets, apart from one that asks
 * FriBidi, and `breakBetween` combines them into a verdict on two neighbouring characters.
 * `embeddingOf` leaves the levels of a paragraph to FriBidi unless its characters rule out
 * right-to-left text. No state is kept between calls.
 */
#include "engine/render/Unicode.h"

#include <fribidi.h>
#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>

namespace engine::unicode {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr char32_t kNoBreakSpace = U'\u00A0';
constexpr char32_t kNarrowNoBreakSpace = U'\u202F';
constexpr char32_t kZeroWidthSpace = U'\u200B';
constexpr char32_t kNonJoiner = U'\u200C';
constexpr char32_t kJoiner = U'\u200D';
constexpr char32_t kFirstRightToLeft = U'\u0590';
/// Stands between the words of a name written in katakana.
constexpr char32_t kMiddleDot = U'\u30FB';

constexpr std::u32string_view kNeverStartLine =
    U"!%),.:;?]}’”…、。々〉》」』】〕ぁぃぅぇぉっゃゅょァィゥェォッャュョ・ー！％），．：；？～ｧｨｩｪｫｬｭｮｯｰﾞﾟ";
constexpr std::u32string_view kNeverEndLine = U"([{‘“〈《「『【〔（";

bool within(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

bool among(char32_t character, std::u32string_view set) {
    return set.find(character) != std::u32string_view::npos;
}

bool isJoiner(char32_t character) {
    return character == kJoiner || character == kNonJoiner;
}

bool isLatinLetter(char32_t character) {
    // The multiplication and division signs lie inside this range but are not letters.
    return within(character, U'a', U'z') || within(character, U'A', U'Z') ||
           (within(character, U'\u00C0', U'\u024F') && !among(character, U"\u00D7\u00F7"));
}

} // namespace

std::u32string decode(std::string_view utf8) {
    std::u32string text;
    while (!utf8.empty()) {
        // The stream yields zeros past its end, so a sequence cut off by the end of the text
        // counts as malformed.
        rapidjson::MemoryStream bytes(utf8.data(), utf8.size());
        unsigned character = 0;
        const bool wellFormed = rapidjson::UTF8<>::Decode(bytes, &character);
        text += wellFormed ? character : kReplacement;
        // A malformed sequence costs one byte only, so that a good character right behind it
        // survives: the bytes E3 41 give U+FFFD and then "A".
        utf8.remove_prefix(wellFormed ? bytes.Tell() : 1);
    }
    return text;
}

std::string encode(std::u32string_view text) {
    rapidjson::StringBuffer bytes;
    for (const char32_t character : text) {
        rapidjson::UTF8<>::Encode(bytes, character);
    }
    // The explicit size keeps a U+0000 in the text from cutting the result short.
    return {bytes.GetString(), bytes.GetSize()};
}

bool isSpace(char32_t character) {
    return character == U' ' || character == U'\t' || character == kNoBreakSpace ||
           character == kNarrowNoBreakSpace;
}

bool isDigit(char32_t character) {
    return within(character, U'0', U'9');
}

bool isKana(char32_t character) {
    // One range spans hiragana and katakana; it ends just before the middle dot and the prolonged
    // sound mark.
    return within(character, U'ぁ', U'ヺ');
}

bool isKatakana(char32_t character) {
    return (within(character, U'\u30A0', U'\u30FF') && character != kMiddleDot) ||
           within(character, U'\uFF66', U'\uFF9F');
}

bool isIdeographic(char32_t character) {
    // The first range takes in kana and their punctuation too. Hangul syllables, from U+AC00, lie
    // outside, so between two of them `breakBetween` offers no break.
    return within(character, U'\u2E80', U'\u9FFF') || within(character, U'\uF900', U'\uFAFF') ||
           within(character, U'\uFF00', U'\uFFEF') || within(character, U'\U00020000', U'\U0003FFFF');
}

bool isInvisible(char32_t character) {
    // The joiners U+200C and U+200D are left out, as `isAttached` reports them. A tab is both
    // invisible and a space, so the order in which a caller asks matters.
    return character < U' ' || within(character, U'\u200E', U'\u200F') ||
           within(character, U'\u202A', U'\u202E') || within(character, U'\u2066', U'\u2069') ||
           within(character, U'\uFE00', U'\uFE0F') || among(character, U"\u00AD\u061C\u200B\uFEFF");
}

bool isAttached(char32_t character) {
    // NSM is the bidirectional class of nonspacing marks, which spares a table of accents for each
    // script.
    return isJoiner(character) || fribidi_get_bidi_type(character) == FRIBIDI_TYPE_NSM;
}

Break breakBetween(char32_t before, char32_t after) {
    // A hyphen or slash offers a break unless a digit follows, so "and/or" may part after the
    // slash but "1/2" may not.
    const bool opportunity = before == U' ' || before == kZeroWidthSpace || isIdeographic(before) ||
                             isIdeographic(after) || (among(before, U"-/") && !isDigit(after));
    // These vetoes outweigh any opportunity. In a run of spaces only the end of the last one can
    // break, so the next line does not start with a space.
    if (!opportunity || isSpace(after) || among(after, kNeverStartLine) || among(before, kNeverEndLine)) {
        return Break::Never;
    }
    // Comes after the vetoes, so a small kana or a prolonged sound mark does not start a line even
    // inside a run of katakana.
    if (isKatakana(before) && isKatakana(after)) {
        return Break::IfNeeded;
    }
    // A name in Latin letters written up against katakana, as in a shop's name, is one word with it.
    const bool meet =
        (isKatakana(before) && isLatinLetter(after)) || (isLatinLetter(before) && isKatakana(after));
    // Between "カフェ" and "ABC" this gives `Seam`; between "漢" and "A" it gives `Allowed`.
    return meet ? Break::Seam : Break::Allowed;
}

Embedding embeddingOf(std::u32string_view paragraph) {
    Embedding embedding{std::vector<FriBidiLevel>(paragraph.size()), false};
    // No character below U+0590 runs right to left, so all levels stay 0. An empty paragraph also
    // returns here and never reaches FriBidi.
    if (std::ranges::all_of(paragraph, [](char32_t character) { return character < kFirstRightToLeft; })) {
        return embedding;
    }
    const std::vector<FriBidiChar> characters(paragraph.begin(), paragraph.end());
    const auto length = static_cast<FriBidiStrIndex>(characters.size());
    std::vector<FriBidiCharType> types(characters.size());
    std::vector<FriBidiBracketType> brackets(characters.size());
    fribidi_get_bidi_types(characters.data(), length, types.data());
    fribidi_get_bracket_types(characters.data(), length, types.data(), brackets.data());
    // Neutral on the way in, so the first strong character decides; FriBidi writes the direction
    // it found back here.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // Zero means failure, and the paragraph then counts as left to right.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                            embedding.levels.data()) != 0) {
        embedding.rightToLeft = FRIBIDI_IS_RTL(direction);
    }
    return embedding;
}

} // namespace engine::unicode
