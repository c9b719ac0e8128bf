#pragma once

#include "data/Property.h"

#include <string>
#include <vector>

namespace melorune {

/// One entry of a song file: the note strings of a section.
struct JsonSongCell {
    static constexpr int kNoEntry = -1;

    JsonSongCell() : volFactor(1), id(kNoEntry) {}

    MELORUNE_PROPERTY(float, baseBeats, baseBeats)
    MELORUNE_PROPERTY(float, volFactor, volFactor)
    MELORUNE_PROPERTY(int, id, id)
    MELORUNE_PROPERTY(std::string, touch, Touch)
    MELORUNE_PROPERTY(std::string, accompany, Accompany)
    /// Every note string after the first.
    std::vector<std::string> accompaniments;

    void initbaseBeats() { baseBeats = 0; }
    void initvolFactor() { volFactor = 0; }
    void initid() { id = 0; }
    void initTouch() { touch.clear(); }
    void initAccompany() { accompany.clear(); }
};

} // namespace melorune
