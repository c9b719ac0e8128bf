#pragma once

#include "engine/audio/AudioDevice.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace melorune {

class KWavFile;

/// A track that the audio device plays out of shared memory while another thread writes ahead of it.
/// A frame is cleared as it is played, so a writer that falls behind gives silence and not an echo.
class KNativeAudioTrackPlayer : private engine::AudioStream {
public:
    KNativeAudioTrackPlayer(engine::AudioDevice& device, int frames);
    ~KNativeAudioTrackPlayer() override;

    /// A silent track of that many bytes on the game's device; null when there is no device.
    static std::unique_ptr<KNativeAudioTrackPlayer> create(int bytes);
    /// A started track that plays the wave once.
    static std::unique_ptr<KNativeAudioTrackPlayer> Play(const KWavFile& wave);

    /// Makes the first `frames` frames repeat without end. Call it before `start`.
    void setLoop(int frames);
    void start() { m_device.attach(*this); }
    void pause() { m_device.detach(*this); }
    void stop();

    /// The next frame that the device will take. It moves a period at a time.
    int getPosition() const { return m_position; }
    void setPosition(int frame) { m_position = frame % m_end; }

    /// Writes interleaved samples from `frame` on, continuing at the start when the loop ends.
    void write(int frame, std::span<const std::int16_t> samples);

    int getOutputFrameCount() const { return m_device.periodFrames(); }
    int getOutputSampleRate() const { return m_device.sampleRate(); }

private:
    struct alignas(std::int32_t) Frame {
        std::int16_t left = 0;
        std::int16_t right = 0;
    };

    void addTo(std::span<std::int16_t> samples) override;

    engine::AudioDevice& m_device;
    std::vector<std::atomic<Frame>> m_frames;
    int m_end;
    bool m_loops = false;
    std::atomic<int> m_position = 0;
};

} // namespace melorune
