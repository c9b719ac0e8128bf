#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

enum class AudioOutput {
    Speakers, ///< The system's sound device, or silence when it has none.
    None,     ///< Silence: nothing is opened or decoded and no thread runs.
    ByHand,   ///< A device without a thread, whose streams move only when `render` is called.
};

/// Sound that is added to the output after the effects and the music.
class AudioStream {
public:
    virtual ~AudioStream() = default;

    /// Adds the next frames to `samples`. Runs on the device's thread: it must not allocate or wait.
    virtual void addTo(std::span<std::int16_t> samples) = 0;
};

/// The sound output: interleaved 16-bit stereo, asked for one period at a time.
class AudioDevice {
public:
    static constexpr int kChannels = 2;
    static constexpr int kPreferredRate = 44100;
    static constexpr int kDefaultPeriodFrames = 256;

    using Monitor = std::function<void(std::span<const std::int16_t> samples)>;

    AudioDevice(AudioOutput output, int periodFrames);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// The output in use: `None` when the speakers were asked for and could not be had.
    AudioOutput output() const { return m_output; }
    bool isOpen() const { return m_output != AudioOutput::None; }
    int sampleRate() const { return m_sampleRate; }
    int periodFrames() const { return m_periodFrames; }

    void attach(AudioStream& stream);
    /// Once this returns, the device no longer touches the stream.
    void detach(AudioStream& stream);

    /// Shows every finished period to `monitor`, on the device's thread; an empty one undoes that.
    void setMonitor(Monitor monitor);

    /// Adds the attached streams to one period of output.
    void render(std::span<std::int16_t> samples);

private:
    bool openSpeakers();

    AudioOutput m_output;
    int m_sampleRate = kPreferredRate;
    int m_periodFrames;

    /// Others hold it only to change the two members below, so it never keeps the device waiting.
    std::mutex m_mutex;
    std::vector<AudioStream*> m_streams;
    Monitor m_monitor;
};

} // namespace engine
