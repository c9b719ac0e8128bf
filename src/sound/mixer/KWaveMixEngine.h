#pragma once

#include "sound/mixer/KMixPolicy.h"
#include "sound/mixer/VoiceMixer.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

namespace melorune {

class KNativeAudioTrackPlayer;
class SampleBank;

/// What the mixing thread is asked to do between two passes.
enum class MixCommand {
    Quit = 4, ///< Ends the thread. It is taken also once the mixer takes no other command.
};

/// Plays note samples with little delay: one track loops without end, and a thread writes the mix of all
/// sounding notes just ahead of its play position.
class KWaveMixEngine {
public:
    static constexpr int kMusicTestSteps = 2000;

    KWaveMixEngine();
    ~KWaveMixEngine();

    /// Starts mixing if the policy and the device allow it. Notes are taken once the gap has been measured.
    bool Init();
    /// Ends mixing for good and waits for the threads.
    void Uninit();

    /// Queues a command for the mixing thread; false when the mixer takes none.
    bool SendCmd(MixCommand command);

    /// Has the sample ready to play; false when mixing is off or it cannot be had. Safe from any thread.
    bool preload(const std::string& name);
    /// Saves the newly decoded samples on a thread of its own.
    void OnPreloadFinish();
    /// Preloads every file of the note samples' folder, and then saves what had to be decoded.
    void LoadWavesFromAssetAndResample();

    /// Sounds a preloaded sample after `start` seconds, for `length` seconds and a fade of `fade` more.
    bool Play(const std::string& name, float volume, float start, float length, float fade);
    /// The self-test: on a thread of its own, plays a short song through the mixing front as a run plays
    /// its notes, and after `steps` steps of 10 ms writes 20 seconds, of which the first are what the mixer
    /// put out meanwhile, to "wavemix.wav" in the writable folder. It is meant for the front's own mixer
    /// while no run is played; nothing happens while the mixer is off.
    void Play(int steps = kMusicTestSteps);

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

    /// A new sample bank for the track's rate, and the mixing thread over the two tracks.
    void startMixing(Track probe, Track track, MixReason reason);
    void DoPlay3(const std::stop_token& stop, Track probe, Track track, MixReason reason);
    /// True when it stopped for a pause, false when the thread is to end.
    bool mixUntilPaused(const std::stop_token& stop, KNativeAudioTrackPlayer& track, const LoopPlan& plan,
                        VoiceMixer& mixer);
    /// Takes the commands sent since the last call.
    void GetCommandList(std::vector<MixCommand>& list);
    /// Carries out a command at that output frame; false when the thread is to end.
    bool DoCommand(std::int64_t frame, MixCommand command);

    void PlayMusicTest(const std::stop_token& stop, int steps);
    /// Keeps the frames that were played since the last pass, while the self-test listens.
    void capture(std::span<const std::int16_t> written, int played);
    void saveCapture();

    /// Waits for the pause to end; false when the thread is to end instead.
    bool ProcessPause(const std::stop_token& stop);
    void setPaused(bool paused);

    /// The bank that notes are taken from; null before the first start.
    std::shared_ptr<SampleBank> samples() const;

    /// Held by a preload, by the start of the cache-save thread and by a start of the mixer, so that the
    /// mixer never replaces its policy or its samples while another thread works with them.
    std::mutex m_startMutex;
    KMixPolicy m_policy;
    bool m_policyLoaded = false;
    mutable std::mutex m_samplesMutex;
    std::shared_ptr<SampleBank> m_samples;
    std::atomic<bool> m_mixing = false;
    std::atomic<bool> m_ready = false;
    int m_rate = 0;
    std::atomic<std::int64_t> m_polls = 0;

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::vector<KSoundBufferEx> m_pending;
    bool m_paused = false;

    std::mutex m_commandMutex;
    std::vector<MixCommand> m_commands;
    bool m_acceptingCommands = false;

    /// What the mixer has put out since the self-test began.
    std::mutex m_captureMutex;
    std::optional<KWavFile> m_capture;

    std::jthread m_mixingThread;
    std::jthread m_cacheThread;
    std::jthread m_testThread;
};

} // namespace melorune
