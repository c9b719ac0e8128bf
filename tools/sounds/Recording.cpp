/*
 * Turns the raw sound of the synthesiser into a finished MP3. The methods change `samples` in
 * place until encode() reads them. Levelling belongs after the cuts, because it measures what is
 * left. Positions are indexes into interleaved samples, so a cut has to fall on a whole left and
 * right pair.
 */
#include "Recording.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace melorune {
namespace {

constexpr double kLoudnessSeconds = 0.3;
/// Encoding adds a little to the peaks.
constexpr float kHighestPeak = 0.92f;
/// A sound has begun when it reaches this share of its peak.
constexpr float kOnsetShare = 0.02f;
constexpr double kSecondsBeforeOnset = 0.0005;
constexpr int kKilobitsPerSecond = 192;
constexpr int kEncoderQuality = 5;
constexpr std::size_t kEncoderSlackBytes = 16384;

float peakOf(const std::vector<float>& samples) {
    // There must be at least one sample, as minmax has no answer for an empty range.
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

double loudestRms(const std::vector<float>& samples) {
    const std::size_t window = Recording::samplesIn(kLoudnessSeconds);
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double left = i < window ? 0 : samples[i - window];
        // Slides the window by adding the sample that enters and taking off the one that leaves,
        // so the whole sound needs a single pass.
        energy += static_cast<double>(samples[i]) * samples[i] - left * left;
        highest = std::max(highest, energy);
    }
    return std::sqrt(highest / static_cast<double>(window));
}

} // namespace

std::size_t Recording::samplesIn(double seconds) {
    // Rounding to whole frames first keeps the count even: 0.0005 seconds are 22 frames, so 44
    // samples.
    return std::lround(seconds * kRate) * kChannels;
}

void Recording::trimLeadingSilence() {
    const float threshold = peakOf(samples) * kOnsetShare;
    const auto onset =
        std::ranges::find_if(samples, [threshold](float sample) { return std::abs(sample) >= threshold; });
    // An onset at index 1001 goes down to 1000, the start of its pair; 44 samples are kept before
    // it, so 956 go.
    const std::ptrdiff_t silent = (onset - samples.begin()) / kChannels * kChannels;
    const auto kept = static_cast<std::ptrdiff_t>(samplesIn(kSecondsBeforeOnset));
    samples.erase(samples.begin(), samples.begin() + std::max<std::ptrdiff_t>(silent - kept, 0));
}

void Recording::fadeOutAt(double seconds, double fadeSeconds) {
    samples.resize(samplesIn(seconds));
    const std::size_t fade = std::min(samplesIn(fadeSeconds), samples.size());
    for (std::size_t fromEnd = 0; fromEnd < fade; ++fromEnd) {
        const double angle = std::numbers::pi * static_cast<double>(fromEnd) / static_cast<double>(fade);
        // The factor is 0 at the very last sample, one half in the middle of the fade and close to
        // 1 where it begins.
        samples[samples.size() - 1 - fromEnd] *= static_cast<float>((1 - std::cos(angle)) / 2);
    }
}

void Recording::wrapAt(double seconds) {
    const std::size_t length = samplesIn(seconds);
    for (std::size_t i = length; i < samples.size(); ++i) {
        // A tail longer than the loop goes round again: with a length of 4, sample 9 is added to
        // sample 1.
        samples[i % length] += samples[i];
    }
    samples.resize(length);
}

void Recording::normalise(double decibels) {
    const double target = std::pow(10.0, decibels / 20);
    // The smaller gain wins. For -14 decibels the target is about 0.2; a sound with an RMS of 0.1
    // and a peak of 0.8 would get 2.0, but its peak allows only 1.15. Pure silence has no level to
    // divide by and must not come here.
    const auto gain =
        static_cast<float>(std::min<double>(target / loudestRms(samples), kHighestPeak / peakOf(samples)));
    for (float& sample : samples) {
        sample *= gain;
    }
}

std::optional<std::string> Recording::encode() const {
    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> owner(lame_init(), lame_close);
    lame_t encoder = owner.get();
    lame_set_in_samplerate(encoder, kRate);
    lame_set_out_samplerate(encoder, kRate);
    lame_set_num_channels(encoder, kChannels);
    lame_set_brate(encoder, kKilobitsPerSecond);
    lame_set_quality(encoder, kEncoderQuality);
    if (lame_init_params(encoder) < 0) {
        return std::nullopt;
    }
    std::vector<unsigned char> bytes(samples.size() + kEncoderSlackBytes);
    const int room = static_cast<int>(bytes.size());
    const int frames = static_cast<int>(samples.size() / kChannels);
    const int body =
        lame_encode_buffer_interleaved_ieee_float(encoder, samples.data(), frames, bytes.data(), room);
    // A negative result is passed on, so the one check below covers both calls.
    const int tail = body < 0 ? body : lame_encode_flush(encoder, &bytes[body], room - body);
    if (tail < 0) {
        return std::nullopt;
    }
    // Only after the flush is the length known; the tag then replaces the frame held for it at the
    // start of the stream.
    lame_get_lametag_frame(encoder, bytes.data(), bytes.size());
    return std::string(bytes.begin(), bytes.begin() + body + tail);
}

} // namespace melorune
