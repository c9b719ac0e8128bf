#pragma once

#include "sound/notation/Notes.h"

#include <string>
#include <string_view>

namespace melorune {

/// One member of a cell: a note of the keyboard, or a silent place in a group.
class KMusicSymbol {
public:
    static bool IsBeginWith(std::string_view text);

    /// Becomes the first note whose name begins with the text; false when there is none.
    bool Parse(std::string_view text);
    /// Becomes a silent member when the text is a rest name.
    bool parseStopMark(std::string_view text);

    /// Records and sounds the note: through the mixer at `volume`, or else as an effect at `gain`.
    void SimplePlay(float gain = 1.0f, float volume = kNoteVolume, float duration = kNoteSeconds) const;

    std::string_view name() const { return m_name; }
    const std::string& samplePath() const { return m_samplePath; }
    bool isSilent() const { return m_silent; }

private:
    bool become(std::string_view name, bool silent);

    std::string_view m_name;
    std::string m_samplePath;
    bool m_silent = false;
};

} // namespace melorune
