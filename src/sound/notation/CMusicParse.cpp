/*
 * Cuts a note string at each ';' or ',' and turns every piece into a cell with its names, its
 * letters and its length in seconds. Lengths are worked out during parsing, so the tempo must be
 * set beforehand.
 */
#include "sound/notation/CMusicParse.h"

#include "engine/io/Text.h"
#include "sound/notation/Notes.h"

#include <optional>

namespace melorune {
namespace {

constexpr std::size_t kAbsent = std::string_view::npos;

std::optional<std::string_view> between(std::string_view text, char opener, char closer) {
    const std::size_t open = text.find(opener);
    // Without an opener this search starts at `npos` and fails too, so one test covers both.
    const std::size_t close = text.find(closer, open);
    return close == kAbsent ? std::nullopt : std::optional(text.substr(open + 1, close - open - 1));
}

} // namespace

std::vector<CMusicCell> CMusicParse::Parse(std::string_view text) const {
    std::vector<CMusicCell> cells;
    for (std::size_t end = 0; (end = text.find_first_of(";,")) != kAbsent; text.remove_prefix(end + 1)) {
        cells.push_back(parseCell(text.substr(0, end)));
    }
    return cells;
}

CMusicCell CMusicParse::parseCell(std::string_view piece) const {
    CMusicCell cell;
    cell.letters = between(piece, '[', ']').value_or("");
    // Parentheses are tried first: "(a.b)[K]" gives the names a and b, while "a[K]" and "!a[K]"
    // both give a.
    if (const auto group = between(piece, '(', ')')) {
        cell.names = engine::split(*group, '.');
    } else if (const std::size_t open = piece.find('['); open != kAbsent) {
        cell.names.emplace_back(between(piece, '!', '[').value_or(piece.substr(0, open)));
    } else if (piece.size() == 1 && piece != "!" && piece != "(") {
        // A lone character is a rest and serves as its own length letter. Other pieces without
        // brackets stay note cells with no names.
        cell.kind = CMusicCell::Kind::Rest;
        cell.letters = piece;
    }
    cell.seconds = parseBeatTime(cell.letters);
    return cell;
}

float CMusicParse::parseBeatTime(std::string_view letters) const {
    double units = 0;
    for (const char letter : letters) {
        units += lengthLetterUnits(letter) + restLetterUnits(letter);
    }
    return static_cast<float>(secondsOf(units, m_tempo));
}

} // namespace melorune
