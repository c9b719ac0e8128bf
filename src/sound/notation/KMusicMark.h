#pragma once

#include <optional>
#include <string_view>

namespace melorune {

/// What a mark makes of the cells that it encloses.
enum class MarkKind {
    Plain = 0,       ///< "1<": nothing; the cells are built as if unmarked.
    Group = 2,       ///< "2<": one ordinary tile, whose tap plays all the cells in turn.
    Big = 3,         ///< "3<": one tile that is tapped once for each cell.
    Heavy = 4,       ///< The board knows it, but no opener writes it.
    Double = 5,      ///< "5<": two tiles to tap together.
    Accompanied = 6, ///< "6<": a long tile, whose accompaniment sounds while it is held.
};

/// A run of cells that a note string encloses between an opener such as "2<" and the closer ">".
struct KMusicMark {
    MarkKind kind = MarkKind::Plain;
    int firstCell = 0;
    int endCell = 0; ///< One past the last enclosed cell; 0 when the mark was never closed.

    /// Whether the text begins like an opener, known or not.
    static bool IsBegin(std::string_view text);
    static bool IsEnd(std::string_view text);

    /// Takes the kind from the opener at the front of the text and answers the text after it.
    std::optional<std::string_view> Parse(std::string_view text);
};

} // namespace melorune
