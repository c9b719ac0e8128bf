#pragma once

#include "core/CSingleton.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace melorune {

/// Records the notes that sound during a run, so that the player can share what they played.
class CMusicTrackArchive : public CSingleton<CMusicTrackArchive> {
public:
    struct Entry {
        std::string note;
        std::int64_t offsetMilliseconds = 0;
    };

    /// Starts an empty track. Notes that sound before the first call are not recorded.
    void BeginWriteArchive();
    void AddTrack(std::string_view note);
    /// Stores the track, writes it to the writable folder and offers it for sharing.
    void EndWriteArchive(bool hallRun);

    /// The notes since the track began, in the order of their sounding.
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::string toJson() const;

    bool m_begun = false;
    std::vector<Entry> m_entries;
    std::int64_t m_timeBase = 0;
};

} // namespace melorune
