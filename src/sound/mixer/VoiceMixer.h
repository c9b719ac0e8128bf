#pragma once

#include "sound/mixer/KWavFile.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace melorune {

/// One sounding sample. Its frames are counted along the whole output.
struct KSoundBufferEx {
    std::shared_ptr<const KWavFile> wave{};
    float gain = 1.0f;
    int offset = 0;     ///< Between being taken into the mix and the first sample.
    int bodyFrames = 0; ///< Played at the full gain.
    int tailFrames = 0; ///< Played after the body, fading to nothing.
    std::int64_t startFrame = 0;

    /// Adds what it sounds from `frame` on to the interleaved sums.
    void FillBuffer(std::int64_t frame, std::span<std::int32_t> sums) const;
    /// Whether it has ended before `frame`.
    bool BufferEnd(std::int64_t frame) const { return startFrame + offset + bodyFrames + tailFrames < frame; }
};

/// Mixes the voices into a window of frames that begins at the frame about to be played. The windows overlap,
/// so a new voice is heard at once while a late pass leaves no hole.
class VoiceMixer {
public:
    explicit VoiceMixer(int windowFrames);

    /// Moves the window on by the frames that were played, and drops the voices that have ended.
    void advance(int frames);
    /// Starts the voice at the beginning of the window.
    void AddSoundBuffer(KSoundBufferEx voice);
    /// The window as interleaved samples, valid until the next call.
    std::span<const std::int16_t> FillNextBuffer();

    std::size_t voiceCount() const { return m_voices.size(); }
    /// The frames played since the mixer was made.
    std::int64_t total() const { return m_total; }

private:
    void CleanSoudEx();
    void FormatSound();

    std::int64_t m_total = 0;
    std::vector<KSoundBufferEx> m_voices;
    std::vector<std::int32_t> m_sums;
    std::vector<std::int16_t> m_window;
};

} // namespace melorune
