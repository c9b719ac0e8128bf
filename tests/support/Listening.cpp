/*
 * Measures sound numerically so that tests can judge pitch, loudness and timing. Samples come from
 * a decoded asset or from a Recorder, which collects them in the device's callback while the test
 * thread polls. The measures walk the interleaved samples directly, and positions in seconds go
 * through one conversion that keeps the channels paired.
 */
#include "support/Listening.h"

#include "engine/io/Files.h"
#include "sound/mixer/Decoder.h"
#include "sound/notation/Notes.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <numbers>
#include <thread>

namespace melorune::listening {
namespace {

constexpr int kChannels = engine::AudioDevice::kChannels;
constexpr double kFullScale = 32768;
constexpr int kCentsPerSemitone = 100;
constexpr double kCentsPerOctave = 1200;

// Rounds to whole frames before multiplying by the channels, so a cut never parts left from right:
// 0.3 s is 13,230 frames or 26,460 samples.
std::size_t samplesIn(double seconds) {
    return std::lround(seconds * kRate) * kChannels;
}

} // namespace

Samples decodeAsset(const std::string& path) {
    constexpr int kFrameLimit = 120 * kRate;
    const auto wave = decodeMusic(engine::files().read(path).value_or(""), kFrameLimit);
    return wave ? Samples(wave->samples().begin(), wave->samples().end()) : Samples();
}

SampleView excerpt(SampleView sound, double seconds, double length) {
    // Both cuts are clamped, as a span may not be cut past its end; a start beyond the sound gives
    // an empty view.
    sound = sound.subspan(std::min(samplesIn(seconds), sound.size()));
    return sound.first(std::min(samplesIn(length), sound.size()));
}

int peakOf(SampleView sound) {
    int peak = 0;
    // Widening to int lets the absolute value of -32768 be held.
    for (const int sample : sound) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

int onsetOf(SampleView sound, int threshold) {
    const auto onset =
        std::ranges::find_if(sound, [threshold](int sample) { return std::abs(sample) > threshold; });
    // Either channel can set the onset: sample 7 belongs to frame 3.
    return static_cast<int>(onset - sound.begin()) / kChannels;
}

double loudnessOf(SampleView sound) {
    const std::size_t window = samplesIn(0.3);
    std::int64_t energy = 0;
    std::int64_t highest = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // Slides the window by adding the newest square and dropping the one that leaves. Integers
        // keep the running sum exact.
        energy += sound[i] * sound[i] - (i < window ? 0 : sound[i - window] * sound[i - window]);
        highest = std::max(highest, energy);
    }
    // A steady 16384 gives about -6 dB, and silence gives minus infinity. The divisor is always
    // the full window, so a shorter sound measures quieter.
    return 20 *
           std::log10(std::sqrt(static_cast<double>(highest) / static_cast<double>(window)) / kFullScale);
}

double hertzOf(std::string_view note) {
    // The distance counts places in kNoteNames, where the note must occur; twelve places above a1
    // give 880 Hz.
    const auto semitones = std::ranges::find(kNoteNames, note) - std::ranges::find(kNoteNames, "a1");
    return 440 * std::exp2(static_cast<double>(semitones) * kCentsPerSemitone / kCentsPerOctave);
}

// Correlates the sound with a rotating unit vector, which is a single bin of a Fourier transform.
// The half-sine window fades both ends to limit leakage from other frequencies. A matching sine of
// amplitude 1000 in both channels gives about 637, so compare results with each other. At least
// one frame is needed.
double strengthAt(SampleView sound, double hertz, int rate) {
    const std::size_t frames = sound.size() / kChannels;
    const std::complex turn = std::polar(1.0, 2 * std::numbers::pi * hertz / rate);
    std::complex phase(1.0);
    std::complex sum(0.0);
    for (std::size_t frame = 0; frame < frames; ++frame, phase *= turn) {
        const double window =
            std::sin(std::numbers::pi * static_cast<double>(frame) / static_cast<double>(frames));
        sum += phase * (window * (sound[frame * kChannels] + sound[frame * kChannels + 1]));
    }
    return std::abs(sum) / static_cast<double>(frames);
}

int centsOff(SampleView sound, std::string_view note, int rate) {
    constexpr int kStep = 4;
    // Pairs compare by strength first. Silence never beats this start, so it reads as 100 cents
    // off.
    std::pair strongest(0.0, kCentsPerSemitone);
    for (int cents = -kCentsPerSemitone; cents <= kCentsPerSemitone; cents += kStep) {
        strongest = std::max(
            strongest, {strengthAt(sound, hertzOf(note) * std::exp2(cents / kCentsPerOctave), rate), cents});
    }
    return strongest.second;
}

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

Recorder::Recorder(engine::AudioDevice& device) : m_device(device) {
    m_device.setMonitor([this](SampleView period) {
        const std::scoped_lock lock(m_mutex);
        // Silence is dropped only until the first period with sound; later silence is kept, so
        // timing stays true.
        if (!m_samples.empty() || peakOf(period) > 0) {
            m_samples.insert(m_samples.end(), period.begin(), period.end());
        }
    });
}

Recorder::~Recorder() {
    // The callback holds a pointer to this object, so it must be detached before the members go.
    m_device.setMonitor({});
}

Samples Recorder::awaitSound(double seconds) {
    // The lock is taken anew for each poll, so the callback can add samples in between. After a
    // timeout the result is simply shorter.
    eventually([&] {
        const std::scoped_lock lock(m_mutex);
        return m_samples.size() >= samplesIn(seconds);
    });
    const std::scoped_lock lock(m_mutex);
    const SampleView heard = excerpt(m_samples, 0, seconds);
    return {heard.begin(), heard.end()};
}

} // namespace melorune::listening
