/*
 * Recognises the openers and closers of marks in note text and turns an opener into its kind.
 */
#include "sound/notation/KMusicMark.h"

#include <array>
#include <utility>

namespace melorune {
namespace {

constexpr std::array<std::pair<std::string_view, MarkKind>, 5> kOpeners{{
    {"1<", MarkKind::Plain},
    {"2<", MarkKind::Group},
    {"3<", MarkKind::Big},
    {"5<", MarkKind::Double},
    {"6<", MarkKind::Accompanied},
}};

} // namespace

// An unknown opener such as "4<" passes here and then fails in Parse, so it is refused and not
// taken for a cell.
bool KMusicMark::IsBegin(std::string_view text) {
    return text.size() >= 2 && text[1] == '<';
}

bool KMusicMark::IsEnd(std::string_view text) {
    return text.starts_with('>');
}

std::optional<std::string_view> KMusicMark::Parse(std::string_view text) {
    for (const auto& [opener, openedKind] : kOpeners) {
        if (text.starts_with(opener)) {
            kind = openedKind;
            return text.substr(opener.size());
        }
    }
    return std::nullopt;
}

} // namespace melorune
