#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What setting text needs to know about characters.
namespace engine::unicode {

/// A byte that belongs to no well-formed character becomes U+FFFD.
std::u32string decode(std::string_view utf8);
std::string encode(std::u32string_view text);

bool isSpace(char32_t character);
bool isDigit(char32_t character);
bool isKana(char32_t character);
/// Also the prolonged sound mark and the half-width forms. Loanwords are written in it, so a run is one word;
/// the middle dot that parts the words of a name is left out.
bool isKatakana(char32_t character);
/// Chinese and Japanese characters and punctuation, which are written without spaces.
bool isIdeographic(char32_t character);
/// Controls and direction marks, which take no room.
bool isInvisible(char32_t character);
/// Accents, vowel signs and joiners, which are shaped with the letter before them.
bool isAttached(char32_t character);

/// Where a line may end, from the weakest chance to the strongest. Latin letters written up against katakana
/// make one word with it, which parts first at a `Seam` between the two when it alone is wider than the line;
/// a run of katakana breaks `IfNeeded`, only when it alone is wider still.
enum class Break { Never, IfNeeded, Seam, Allowed };
Break breakBetween(char32_t before, char32_t after);

/// The directions within one paragraph.
struct Embedding {
    std::vector<signed char> levels; ///< One for each character; odd runs right to left.
    bool rightToLeft = false;
};

Embedding embeddingOf(std::u32string_view paragraph);

} // namespace engine::unicode
