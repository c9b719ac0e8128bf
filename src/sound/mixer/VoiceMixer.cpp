/*
 * Adds all sounding voices into 32-bit sums and clamps those to 16-bit samples. A pass first
 * advances by the frames played, then adds new voices, then fills the window. Filling does not
 * move the position, so successive windows overlap and later ones include voices added since.
 */
#include "sound/mixer/VoiceMixer.h"

#include <algorithm>

namespace melorune {
namespace {

constexpr int kChannels = KWavFile::kChannels;
/// A loop of fixed length is one that the compiler turns into vector instructions.
constexpr std::int64_t kBatchSamples = 16;

std::int32_t scaled(std::int16_t sample, float gain) {
    return static_cast<std::int32_t>(static_cast<float>(sample) * gain);
}

void addScaled(const std::int16_t* samples, std::int32_t* sums, std::int64_t count, float gain) {
    std::int64_t done = 0;
    for (; done + kBatchSamples <= count; done += kBatchSamples) {
        for (std::int64_t i = 0; i < kBatchSamples; ++i) {
            sums[done + i] += scaled(samples[done + i], gain);
        }
    }
    for (; done < count; ++done) {
        sums[done] += scaled(samples[done], gain);
    }
}

} // namespace

void KSoundBufferEx::FillBuffer(std::int64_t frame, std::span<std::int32_t> sums) const {
    // From here on frames are counted from the start of the wave.
    const std::int64_t window = frame - startFrame - offset;
    // `window` is negative while the voice has yet to begin. With 200 frames to go and a window of
    // 480, it is -200: wave frames 0 to 279 land from frame 200 of the sums on.
    const std::int64_t first = std::max<std::int64_t>(window, 0);
    const std::int64_t end = std::min<std::int64_t>(
        {window + std::ssize(sums) / kChannels, bodyFrames + tailFrames, wave->frames()});
    const std::int64_t bodyEnd = std::min<std::int64_t>(end, bodyFrames);
    const std::span<const std::int16_t> samples = wave->samples();

    if (first < bodyEnd) {
        addScaled(&samples[first * kChannels], &sums[(first - window) * kChannels],
                  (bodyEnd - first) * kChannels, gain);
    }
    for (std::int64_t sample = std::max(first, bodyEnd) * kChannels; sample < end * kChannels; ++sample) {
        // The fade falls by frame, not by sample: a tail of 4 plays at 4/4, 3/4, 2/4 and 1/4.
        // Without a tail, `end` cannot pass the body, so the loop never runs and nothing is
        // divided by zero.
        const std::int64_t remaining = bodyFrames + tailFrames - sample / kChannels;
        sums[sample - window * kChannels] +=
            static_cast<std::int32_t>(remaining * scaled(samples[sample], gain) / tailFrames);
    }
}

VoiceMixer::VoiceMixer(int windowFrames) : m_sums(windowFrames * kChannels), m_window(m_sums.size()) {}

void VoiceMixer::advance(int frames) {
    m_total += frames;
    CleanSoudEx();
}

void VoiceMixer::AddSoundBuffer(KSoundBufferEx voice) {
    // Any start set by the caller is overwritten; a delay belongs in `offset`.
    voice.startFrame = m_total;
    m_voices.push_back(std::move(voice));
}

std::span<const std::int16_t> VoiceMixer::FillNextBuffer() {
    std::ranges::fill(m_sums, 0);
    for (const KSoundBufferEx& voice : m_voices) {
        voice.FillBuffer(m_total, m_sums);
    }
    FormatSound();
    return m_window;
}

void VoiceMixer::CleanSoudEx() {
    std::erase_if(m_voices, [this](const KSoundBufferEx& voice) { return voice.BufferEnd(m_total); });
}

/// The sums are clamped once, so that voices may overshoot on the way.
void VoiceMixer::FormatSound() {
    std::ranges::transform(m_sums, m_window.begin(), clampToSample);
}

} // namespace melorune
