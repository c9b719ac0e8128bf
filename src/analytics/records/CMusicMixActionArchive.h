#pragma once

#include "analytics/records/EventRecord.h"
#include "analytics/records/MixState.h"
#include "core/CSingleton.h"

#include <mutex>
#include <optional>

namespace melorune {

enum class MixAction { ToneRowTapped = 0, ToneKept = 1, ToneSwitched = 2, DecodeTime = 5 };

/// The record of the tone setting and of the sound engine's decode time. Two threads share it, so it is
/// written through `report`.
class CMusicMixActionArchive : public EventRecord<CMusicMixActionArchive>,
                               public CSingleton<CMusicMixActionArchive> {
public:
    MELORUNE_RECORD_FIELD(MixAction, action)
    MELORUNE_RECORD_FIELD(MixState, state)
    MELORUNE_RECORD_FIELD(int, decotime)

    void init();
    void upload() const;

    /// Starts, fills and ends the record under its lock. Without a decode time the last one is repeated.
    void report(MixAction action, MixState state, std::optional<int> decodeTime = std::nullopt);

private:
    std::mutex m_mutex;
};

/// Reports the stored tone: 1 is the mixing sound, 0 the plain one, and any other value is no tone to report.
void reportTone(MixAction action, int tone);

/// Safe from any thread.
void reportDecodeTime(MixState state, int decodeTime);

} // namespace melorune
