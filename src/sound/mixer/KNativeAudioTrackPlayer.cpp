/*
 * Plays a block of stereo frames through the device, once or as an endless loop, while another
 * thread may keep writing into it. The writer stores frames with `write`; the device takes them in
 * `addTo`, which leaves silence behind and moves `m_position`. Both wrap at `m_end`, so `setLoop`
 * belongs before the first `write` too.
 */
#include "sound/mixer/KNativeAudioTrackPlayer.h"

#include "engine/audio/AudioPlayer.h"
#include "sound/mixer/KWavFile.h"

#include <algorithm>

namespace melorune {

KNativeAudioTrackPlayer::KNativeAudioTrackPlayer(engine::AudioDevice& device, int frames)
    : m_device(device), m_frames(frames), m_end(frames) {}

KNativeAudioTrackPlayer::~KNativeAudioTrackPlayer() {
    // Detached while `m_frames` still exists, since the device was given a reference to this
    // object.
    pause();
}

std::unique_ptr<KNativeAudioTrackPlayer> KNativeAudioTrackPlayer::create(int bytes) {
    engine::AudioDevice& device = engine::audio().device();
    const int frames = bytes / static_cast<int>(sizeof(Frame));
    return device.isOpen() && frames > 0 ? std::make_unique<KNativeAudioTrackPlayer>(device, frames)
                                         : nullptr;
}

std::unique_ptr<KNativeAudioTrackPlayer> KNativeAudioTrackPlayer::Play(const KWavFile& wave) {
    auto track = create(static_cast<int>(wave.samples().size_bytes()));
    if (track) {
        track->write(0, wave.samples());
        track->start();
    }
    return track;
}

void KNativeAudioTrackPlayer::setLoop(int frames) {
    // At least 1, because `m_end` is also a divisor.
    m_end = std::clamp(frames, 1, static_cast<int>(m_frames.size()));
    m_loops = true;
}

void KNativeAudioTrackPlayer::stop() {
    pause();
    m_position = 0;
}

void KNativeAudioTrackPlayer::write(int frame, std::span<const std::int16_t> samples) {
    // A caller may pass a frame beyond the end: with `m_end` 1000, frame 1100 lands on 100. The
    // samples are read in pairs, so their count must be even.
    frame %= m_end;
    for (std::size_t sample = 0; sample < samples.size(); sample += KWavFile::kChannels) {
        m_frames[frame].store({samples[sample], samples[sample + 1]}, std::memory_order_relaxed);
        frame = frame + 1 < m_end ? frame + 1 : 0;
    }
}

void KNativeAudioTrackPlayer::addTo(std::span<std::int16_t> samples) {
    const int wanted = static_cast<int>(samples.size() / KWavFile::kChannels);
    int frame = m_position;
    // Without a loop only what is left is taken: at 900 of 1000 with 256 wanted, 100 frames are
    // played and the position rests at 1000, after which the count is 0.
    const int count = m_loops ? wanted : std::min(wanted, m_end - frame);
    // The position moves first, so that no note is started in frames that are already being taken.
    m_position = m_loops ? (frame + count) % m_end : frame + count;

    for (int sample = 0; sample < count * KWavFile::kChannels; sample += KWavFile::kChannels) {
        const Frame played = m_frames[frame].exchange({}, std::memory_order_relaxed);
        samples[sample] = clampToSample(samples[sample] + played.left);
        samples[sample + 1] = clampToSample(samples[sample + 1] + played.right);
        frame = frame + 1 < m_end ? frame + 1 : 0;
    }
}

} // namespace melorune
