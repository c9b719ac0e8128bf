#include "sound/mixer/KWaveMixEngine.h"

#include "core/KMemWatcher.h"
#include "sound/mixer/KNativeAudioTrackPlayer.h"
#include "sound/mixer/SampleBank.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <utility>

namespace melorune {
namespace {

using namespace std::chrono_literals;

constexpr int kPlayTrackBytes = LoopPlan::kTrackFrames * KWavFile::kChannels * sizeof(std::int16_t);
constexpr int kProbeTrackBytes = 10 * kPlayTrackBytes;
constexpr auto kMixInterval = 5ms;
constexpr auto kProbeInterval = 1ms;
constexpr int kProbeSteps = 22;
/// Long enough for a wireless device to wake.
constexpr int kProbeLooks = 3000;
/// Keeps the sums within their integers whatever a song file asks for.
constexpr float kLoudestGain = 8.0f;

/// The step by which the play position moves most often, the smallest of equals; 0 when it stands still.
int DetectGap(const std::stop_token& stop, KNativeAudioTrackPlayer& probe) {
    std::map<int, int> timesSeen;
    int previous = probe.getPosition();
    probe.start();
    for (int look = 0, steps = 0; look < kProbeLooks && steps < kProbeSteps && !stop.stop_requested();
         ++look) {
        std::this_thread::sleep_for(kProbeInterval);
        if (const int position = probe.getPosition(); position > previous) {
            ++timesSeen[position - std::exchange(previous, position)];
            ++steps;
        }
    }
    probe.stop();
    const auto usual = std::ranges::max_element(timesSeen, {}, [](const auto& seen) { return seen.second; });
    return usual == timesSeen.end() ? 0 : usual->first;
}

} // namespace

KWaveMixEngine::KWaveMixEngine() = default;

KWaveMixEngine::~KWaveMixEngine() {
    Uninit();
}

bool KWaveMixEngine::Init() {
    m_policyLoaded = m_policy.init();
    if (!m_policyLoaded) {
        m_policy.onError(MixError::NoPolicy);
        return false;
    }
    const std::optional<MixReason> reason = m_policy.EnableCheck(KMemWatcher::getTotalMem());
    if (!reason) {
        return false;
    }
    m_policy.startDetectCrashThisTime();
    Track probe = KNativeAudioTrackPlayer::create(kProbeTrackBytes);
    Track track = KNativeAudioTrackPlayer::create(kPlayTrackBytes);
    if (!probe || !track) {
        m_policy.onNoCrash();
        m_policy.onError(MixError::NoTrack);
        return false;
    }
    m_samples = std::make_unique<SampleBank>(m_policy.filesFolder(), m_policy.getVersion(),
                                             track->getOutputSampleRate());
    m_mixing = true;
    m_mixingThread = std::jthread([this, probe = std::move(probe), track = std::move(track),
                                   reason](const std::stop_token& stop) mutable {
        DoPlay3(stop, std::move(probe), std::move(track), *reason);
        m_mixing = false;
    });
    return true;
}

void KWaveMixEngine::Uninit() {
    m_mixingThread = {};
    m_cacheThread = {};
}

bool KWaveMixEngine::preload(const std::string& name) {
    return m_mixing && m_samples->preload(name) && m_mixing;
}

void KWaveMixEngine::OnPreloadFinish() {
    if (!m_samples) {
        m_policy.ReportDecodeTime(false);
        return;
    }
    m_cacheThread = std::jthread([this](const std::stop_token& stop) {
        m_policy.ReportDecodeTime(m_mixing);
        m_samples->DoSaveCache(stop);
    });
}

bool KWaveMixEngine::Play(const std::string& name, float volume, float start, float length, float fade) {
    const std::shared_ptr<const KWavFile> wave = isReady() ? m_samples->find(name) : nullptr;
    if (!wave) {
        return false;
    }
    const std::scoped_lock lock(m_mutex);
    m_pending.push_back({.wave = wave,
                         .gain = std::clamp(volume, -kLoudestGain, kLoudestGain),
                         .offset = framesIn(start, wave->rate()),
                         .bodyFrames = framesIn(length, wave->rate()),
                         .tailFrames = framesIn(fade, wave->rate())});
    m_changed.notify_one();
    return true;
}

bool KWaveMixEngine::getEnableMixSwitch() const {
    return m_policyLoaded && m_policy.getEnableMixSwitch(KMemWatcher::getTotalMem());
}

void KWaveMixEngine::DoPlay3(const std::stop_token& stop, Track probe, Track track, MixReason reason) {
    const int rate = track->getOutputSampleRate();
    const auto plan = LoopPlan::forGap(DetectGap(stop, *probe), rate, track->getOutputFrameCount());
    probe.reset();
    m_policy.onNoCrash();
    if (stop.stop_requested()) {
        return;
    }
    if (!plan) {
        m_policy.onError(MixError::NoGap);
        return;
    }
    m_policy.onSuccess(*plan, rate, reason);
    m_ready = true;

    VoiceMixer mixer(plan->windowFrames());
    while (track) {
        mixUntilPaused(stop, *track, *plan, mixer);
        track.reset();
        if (ProcessPause(stop)) {
            track = KNativeAudioTrackPlayer::create(kPlayTrackBytes);
        }
    }
}

void KWaveMixEngine::mixUntilPaused(const std::stop_token& stop, KNativeAudioTrackPlayer& track,
                                    const LoopPlan& plan, VoiceMixer& mixer) {
    track.setLoop(plan.loopFrames);
    track.write(plan.aheadOffset, mixer.FillNextBuffer());
    track.start();
    std::vector<KSoundBufferEx> arrived;
    for (int previous = 0;; ++m_polls) {
        {
            // A new note cuts the wait short, so that it is in the very next period.
            std::unique_lock lock(m_mutex);
            m_changed.wait_for(lock, stop, kMixInterval, [this] { return m_paused || !m_pending.empty(); });
            if (m_paused || stop.stop_requested()) {
                return;
            }
            arrived.swap(m_pending);
        }
        const int position = track.getPosition();
        if (position == previous && arrived.empty()) {
            continue;
        }
        mixer.advance((position - std::exchange(previous, position) + plan.loopFrames) % plan.loopFrames);
        for (KSoundBufferEx& voice : arrived) {
            mixer.AddSoundBuffer(std::move(voice));
        }
        arrived.clear();
        track.write(position + plan.aheadOffset, mixer.FillNextBuffer());
    }
}

bool KWaveMixEngine::ProcessPause(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, stop, [this] { return !m_paused; });
    return !stop.stop_requested();
}

void KWaveMixEngine::setPaused(bool paused) {
    const std::scoped_lock lock(m_mutex);
    m_paused = paused;
    m_changed.notify_one();
}

} // namespace melorune
