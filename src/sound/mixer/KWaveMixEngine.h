#pragma once

#include "sound/mixer/KMixPolicy.h"
#include "sound/mixer/VoiceMixer.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace melorune {

class KNativeAudioTrackPlayer;
class SampleBank;

/// Plays note samples with little delay: one track loops without end, and a thread writes the mix of all
/// sounding notes just ahead of its play position.
class KWaveMixEngine {
public:
    KWaveMixEngine();
    ~KWaveMixEngine();

    /// Starts mixing if the policy and the device allow it. Notes are taken once the gap has been measured.
    bool Init();
    /// Ends mixing for good and waits for the threads.
    void Uninit();

    /// Has the sample ready to play; false when mixing is off or it cannot be had. Safe from any thread.
    bool preload(const std::string& name);
    /// Saves the newly decoded samples on a thread of its own.
    void OnPreloadFinish();

    /// Sounds a preloaded sample after `start` seconds, for `length` seconds and a fade of `fade` more.
    bool Play(const std::string& name, float volume, float start, float length, float fade);
    void Pause() { setPaused(true); }
    void Resume() { setPaused(false); }

    bool IsMixing() const { return m_mixing; }
    bool isReady() const { return m_mixing && m_ready; }
    /// How often the mixing thread has looked at the play position.
    std::int64_t pollCount() const { return m_polls; }

    KMixPolicy& policy() { return m_policy; }
    bool getEnableMixSwitch() const;

private:
    using Track = std::unique_ptr<KNativeAudioTrackPlayer>;

    void DoPlay3(const std::stop_token& stop, Track probe, Track track, MixReason reason);
    void mixUntilPaused(const std::stop_token& stop, KNativeAudioTrackPlayer& track, const LoopPlan& plan,
                        VoiceMixer& mixer);
    /// Waits for the pause to end; false when the thread is to end instead.
    bool ProcessPause(const std::stop_token& stop);
    void setPaused(bool paused);

    KMixPolicy m_policy;
    bool m_policyLoaded = false;
    std::unique_ptr<SampleBank> m_samples;
    std::atomic<bool> m_mixing = false;
    std::atomic<bool> m_ready = false;
    std::atomic<std::int64_t> m_polls = 0;

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::vector<KSoundBufferEx> m_pending;
    bool m_paused = false;

    std::jthread m_mixingThread;
    std::jthread m_cacheThread;
};

} // namespace melorune
