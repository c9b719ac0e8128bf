#pragma once

#include "sound/notation/KMusicCell.h"
#include "sound/notation/KMusicMark.h"

#include <optional>
#include <string_view>
#include <vector>

namespace melorune {

/// One voice of a song section, parsed from text such as "c1[L],2<e1[M],g1[M]>;(c1.e1.g1)[K],T".
struct NoteString {
    MusicCells cells;
    std::vector<KMusicMark> marks;

    /// Parses the whole text or nothing of it. Every cell gets the given volume.
    static std::optional<NoteString> parse(std::string_view text, float volume = kNoteVolume);

    /// The summed length of the cells, in units of 1/32 beat.
    int length() const;
};

} // namespace melorune
