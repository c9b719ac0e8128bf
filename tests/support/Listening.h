#pragma once

#include "engine/audio/AudioDevice.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <vector>

// Ways to measure sound, given as interleaved 16-bit stereo at 44100 Hz.
namespace melorune::listening {

using Samples = std::vector<std::int16_t>;
using SampleView = std::span<const std::int16_t>;

inline constexpr int kRate = engine::AudioDevice::kPreferredRate;

/// The samples of an MP3 asset; none when it does not decode.
Samples decodeAsset(const std::string& path);

/// The frames from `seconds` on, for `length` seconds or to the end.
SampleView excerpt(SampleView sound, double seconds, double length);

int peakOf(SampleView sound);
/// The first frame that is louder than `threshold`, or the number of frames.
int onsetOf(SampleView sound, int threshold = 0);
/// The RMS of the loudest 300 ms, in decibels below full scale.
double loudnessOf(SampleView sound);

/// The frequency of a key of the keyboard, by its name.
double hertzOf(std::string_view note);
/// How strongly that frequency sounds, as an amplitude.
double strengthAt(SampleView sound, double hertz, int rate = kRate);
/// How far the strongest frequency within a semitone of the note lies from it.
int centsOff(SampleView sound, std::string_view note, int rate = kRate);

/// Waits for another thread to make the condition true; false when a generous time has passed without it.
bool eventually(const std::function<bool()>& condition);

/// Keeps all that a device puts out while it lives.
class Recorder {
public:
    explicit Recorder(engine::AudioDevice& device);
    ~Recorder();

    /// Waits until that much has followed the first sound, and answers it.
    Samples awaitSound(double seconds);

private:
    engine::AudioDevice& m_device;
    std::mutex m_mutex;
    Samples m_samples;
};

} // namespace melorune::listening
