/*
 * Splits a note text into tokens and builds its cells and marks in a single pass. parse strips the
 * white space, tokenize cuts at the separators, and one TokenReader takes the tokens in order,
 * keeping the open marks and the running length between them. The first token that fails ends the
 * parse without a result.
 */
#include "sound/notation/NoteString.h"

#include <algorithm>
#include <string>

namespace melorune {
namespace {

constexpr std::string_view kSpaces = " \t\n\v\f\r";
constexpr std::string_view kSeparators = ";,";

/// The parts between the delimiters, without the empty ones.
std::vector<std::string_view> tokenize(std::string_view text, std::string_view delimiters) {
    std::vector<std::string_view> tokens;
    while (!text.empty()) {
        const std::string_view token = text.substr(0, text.find_first_of(delimiters));
        if (!token.empty()) {
            tokens.push_back(token);
        }
        // The last token may have no delimiter after it, and removing more than is left would be
        // undefined.
        text.remove_prefix(std::min(token.size() + 1, text.size()));
    }
    return tokens;
}

/// Reads tokens, each of which is an opener, a cell and a closer; any of the three may be absent.
class TokenReader {
public:
    TokenReader(NoteString& target, float volume) : m_target(target), m_volume(volume) {}

    bool read(std::string_view token) {
        m_rest = token;
        // Text left over after the three parts refuses the token, so "c1[L]e1[L]" needs a
        // separator in the middle.
        return readOpener() && readCell() && readCloser() && m_rest.empty();
    }

private:
    bool readOpener() {
        if (!KMusicMark::IsBegin(m_rest)) {
            return true;
        }
        // Indices stay valid when the vector of marks grows, and the mark opened last is closed
        // first. In "c1[L],2<e1[M],g1[M]>" the mark gets firstCell 1 and endCell 3.
        m_openMarks.push_back(m_target.marks.size());
        KMusicMark& mark = m_target.marks.emplace_back();
        mark.firstCell = cellCount();
        return advance(mark.Parse(m_rest));
    }

    bool readCell() {
        if (!KMusicCell::IsBeginWith(m_rest)) {
            return true;
        }
        KMusicCell& cell = *m_target.cells.emplace_back(std::make_shared<KMusicCell>());
        cell.setVolume(m_volume);
        const bool parsed = advance(cell.Parse(m_rest));
        m_length += cell.length();
        // A single cell is capped at kMaxStringUnits + 1, so the sum is refused long before it
        // could overflow.
        return parsed && m_length <= kMaxStringUnits;
    }

    bool readCloser() {
        if (!KMusicMark::IsEnd(m_rest)) {
            return true;
        }
        if (m_openMarks.empty()) {
            return false;
        }
        m_target.marks[m_openMarks.back()].endCell = cellCount();
        m_openMarks.pop_back();
        return advance(m_rest.substr(1));
    }

    bool advance(std::optional<std::string_view> rest) {
        m_rest = rest.value_or(m_rest);
        return rest.has_value();
    }

    int cellCount() const { return static_cast<int>(m_target.cells.size()); }

    NoteString& m_target;
    float m_volume;
    std::string_view m_rest;
    std::vector<std::size_t> m_openMarks;
    int m_length = 0;
};

} // namespace

std::optional<NoteString> NoteString::parse(std::string_view text, float volume) {
    // The tokens are views into this copy; the cells keep none of them, so the result outlives it.
    std::string packed(text);
    std::erase_if(packed, [](char character) { return kSpaces.find(character) != std::string_view::npos; });

    NoteString parsed;
    TokenReader reader(parsed, volume);
    for (const std::string_view token : tokenize(packed, kSeparators)) {
        if (!reader.read(token)) {
            return std::nullopt;
        }
    }
    return parsed;
}

int NoteString::length() const {
    return totalLength(cells);
}

} // namespace melorune
