/*
 * Matches text against the note and rest name tables and plays the sample of the note found. Parse
 * and parseStopMark both end in become, which leaves the symbol unchanged when nothing matched, so
 * a caller can try one after the other. SimplePlay does nothing for a silent symbol.
 */
#include "sound/notation/KMusicSymbol.h"

#include "sound/CMusicTrackArchive.h"
#include "sound/PlayerThread.h"
#include "sound/SimpleAudioMixEngine.h"

#include <algorithm>
#include <span>

namespace melorune {
namespace {

constexpr std::array<std::string_view, 10> kRestNames{"Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};

/// The first name that begins with the text, or empty. Songs may rely on this: "C" stands for "C-2".
std::string_view match(std::span<const std::string_view> names, std::string_view text) {
    const auto found =
        std::ranges::find_if(names, [text](std::string_view name) { return name.starts_with(text); });
    return found == names.end() ? std::string_view() : *found;
}

} // namespace

bool KMusicSymbol::IsBeginWith(std::string_view text) {
    return !match(kNoteNames, text).empty();
}

bool KMusicSymbol::Parse(std::string_view text) {
    return become(match(kNoteNames, text), false);
}

bool KMusicSymbol::parseStopMark(std::string_view text) {
    return become(match(kRestNames, text), true);
}

bool KMusicSymbol::become(std::string_view name, bool silent) {
    if (name.empty()) {
        return false;
    }
    // The view points into the static name tables, not into the parsed text, so it outlives that
    // text.
    m_name = name;
    m_samplePath = noteSamplePath(name);
    m_silent = silent;
    return true;
}

void KMusicSymbol::SimplePlay(float gain, float volume, float duration) const {
    if (m_silent) {
        return;
    }
    CMusicTrackArchive::instance().AddTrack(m_name);
    // The effect player is only a fallback: it gets the gain, but neither the volume nor the
    // duration.
    if (!SimpleAudioMixEngine::getInstance().playEffect(m_samplePath, duration, volume)) {
        PlayerThread::instance().play(m_samplePath, gain);
    }
}

} // namespace melorune
