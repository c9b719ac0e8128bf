/*
 * Drives an audio track on the Java side through calls by method name. `Init` fixes the buffer
 * size, `Start` opens the track and allocates the buffer, and each `PlaySound` sends the whole
 * buffer.
 */
#include "sound/mixer/KAudioTrackPlayer.h"

#include "platform/JavaBridge.h"
#include "sound/mixer/Decoder.h"

namespace melorune {

int KAudioTrackPlayer::Init(int framesPerBuffer) {
    if (!JavaBridge::current().has({"audioInit", "(IZZI)I"})) {
        return 0;
    }
    m_framesPerBuffer = std::max(framesPerBuffer, 0);
    return callJava<int>("audioMinFrameCnt").value_or(0);
}

int KAudioTrackPlayer::Start() {
    constexpr bool kSixteenBit = true;
    constexpr bool kStereo = true;
    // A call without an answer also differs from 0, so it counts as a failure.
    if (callJava<int>("audioInit", kSourceRate, kSixteenBit, kStereo, m_framesPerBuffer) != 0) {
        return 0;
    }
    // The Java side counts its buffer in samples, whatever the argument is called.
    m_buffer.assign(m_framesPerBuffer, 0);
    return m_framesPerBuffer / KWavFile::kChannels;
}

void KAudioTrackPlayer::PlaySound() const {
    if (!m_buffer.empty()) {
        callJava("audioWriteShortBuffer", m_buffer);
    }
}

void KAudioTrackPlayer::UnInit() {
    // Once emptied, the buffer makes a late `PlaySound` do nothing.
    m_buffer.clear();
    callJava("audioQuit");
}

} // namespace melorune
