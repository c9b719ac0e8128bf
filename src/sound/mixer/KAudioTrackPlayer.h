#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace melorune {

/// Another way out for sound: 16-bit stereo, streamed through an audio track that the Java side owns.
class KAudioTrackPlayer {
public:
    /// Answers the smallest buffer that the Java side allows, in frames; 0 when it has no such track.
    int Init(int framesPerBuffer);
    /// Opens the track and answers the frames that the buffer holds; 0 when that fails.
    int Start();
    /// The samples to fill before `PlaySound`; none unless started.
    std::span<std::int16_t> GetSoundBuffer() { return m_buffer; }
    void PlaySound() const;
    void UnInit();

private:
    static constexpr int kDefaultFramesPerBuffer = 441;

    int m_framesPerBuffer = kDefaultFramesPerBuffer;
    std::vector<std::int16_t> m_buffer;
};

} // namespace melorune
