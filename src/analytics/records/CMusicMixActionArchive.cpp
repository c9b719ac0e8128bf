/*
 * Reports tone setting steps and decode times through one shared record, which report fills under
 * a lock. Each report sets action and state, while the decode time changes only when one is given.
 */
#include "analytics/records/CMusicMixActionArchive.h"

#include "analytics/KVexloWarper.h"

namespace melorune {

// Receivers see the last decode time again in every tone report.
void CMusicMixActionArchive::init() {
    initaction();
}

void CMusicMixActionArchive::upload() const {
    KVexloWarper::instance().reportMusicMixArchive(*this);
}

void CMusicMixActionArchive::report(MixAction action, MixState state, std::optional<int> decodeTime) {
    // The lock is held until the record has been sent, so another thread cannot change it halfway.
    // The mutex is not recursive: sending must not lead back into report on the same thread.
    const std::scoped_lock lock(m_mutex);
    BeginWriteArchive();
    setaction(action);
    setstate(state);
    if (decodeTime) {
        setdecotime(*decodeTime);
    }
    EndWriteArchive();
}

void reportTone(MixAction action, int tone) {
    constexpr int kPlainTone = 0;
    constexpr int kMixingTone = 1;
    // Tone 0 reports the plain state and 1 the mixing state; a tone of 2 reports nothing.
    if (tone == kPlainTone || tone == kMixingTone) {
        CMusicMixActionArchive::instance().report(action, mixStateOf(tone == kMixingTone));
    }
}

void reportDecodeTime(MixState state, int decodeTime) {
    CMusicMixActionArchive::instance().report(MixAction::DecodeTime, state, decodeTime);
}

} // namespace melorune
