#pragma once

#include "services/plugins/IPlugin.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace melorune {

/// Replays the stored play track in a loop through the effect player.
class CMusicTrackPlugin : public IPlugin {
public:
    static constexpr std::string_view kKind = pluginKind::kTrack;

    std::string_view GetKind() const override { return kKind; }
    void Update(float dt) override;

    /// Starts the replay if need be, and plays the next note if it is due.
    void playRecord();
    void stopRecord();

private:
    struct Cell {
        std::string note;
        /// Milliseconds from the start.
        int time = 0;
    };

    void init();

    std::vector<Cell> m_cells;
    bool m_playing = false;
    std::int64_t m_startMs = 0;
    std::int64_t m_lastNoteMs = 0;
    std::size_t m_next = 0;
};

} // namespace melorune
