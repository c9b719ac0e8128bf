/*
 * Mixes notes on a thread of its own into a looping track that the device plays. `Init` asks the
 * policy and creates the tracks; the mixing thread then measures with a probe how far the play
 * position jumps, makes a plan from that and reports ready. From then on `Play` queues notes in
 * `m_pending`, and `mixUntilPaused` takes them over and rewrites the window ahead of the play
 * position. Pausing gives up the track but keeps the mixer. `m_startMutex` orders starts and
 * preloading, while `m_mutex` guards the queued notes and the pause flag.
 */
#include "sound/mixer/KWaveMixEngine.h"

#include "core/KMemWatcher.h"
#include "engine/io/Files.h"
#include "sound/KMusicPlayer.h"
#include "sound/mixer/CLog.h"
#include "sound/mixer/KNativeAudioTrackPlayer.h"
#include "sound/mixer/SampleBank.h"
#include "sound/notation/KMusicBlockBuilder.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <utility>

namespace melorune {
namespace {

using namespace std::chrono_literals;

constexpr int kPlayTrackBytes = LoopPlan::kTrackFrames * KWavFile::kChannels * sizeof(std::int16_t);
// The probe is not looped, so its length limits how far its position can move during the
// measurement.
constexpr int kProbeTrackBytes = 10 * kPlayTrackBytes;
constexpr auto kMixInterval = 5ms;
constexpr auto kProbeInterval = 1ms;
constexpr int kProbeSteps = 22;
/// Long enough for a wireless device to wake.
constexpr int kProbeLooks = 3000;
/// Keeps the sums within their integers whatever a song file asks for.
constexpr float kLoudestGain = 8.0f;

// The self-test's song: a melody in the right hand over a broken chord in the left.
constexpr const char* kTestMelody = "c2[K],d2[K];e2[K],c2[K];e2[K],f2[K];g2[J];";
constexpr const char* kTestAccompaniment = "c1[L],g1[KL];g1[J];c1[L],g1[KL];(e1.g1)[J];";
constexpr int kTestBpm = 145;
constexpr auto kTestStep = 10ms;
constexpr int kCaptureSeconds = 20;
constexpr const char* kCaptureName = "outmix_save";
constexpr const char* kCaptureFile = "wavemix.wav";

/// The step by which the play position moves most often, the smallest of equals; 0 when it stands still.
/// A position that falls back ends the count, since the step across it says nothing.
int DetectGap(const std::stop_token& stop, KNativeAudioTrackPlayer& probe) {
    std::map<int, int> timesSeen;
    int previous = probe.getPosition();
    probe.start();
    // Ends after 22 forward steps or 3000 looks. Each look sleeps for at least 1 ms, so a device
    // that stays still holds this up for 3 seconds or more.
    for (int look = 0, steps = 0; look < kProbeLooks && steps < kProbeSteps && !stop.stop_requested();
         ++look) {
        std::this_thread::sleep_for(kProbeInterval);
        const int position = probe.getPosition();
        if (position < previous) {
            break;
        }
        if (position > previous) {
            ++timesSeen[position - std::exchange(previous, position)];
            ++steps;
        }
    }
    probe.stop();
    // The map is ordered by step and the first maximum wins, which settles ties. With 192 seen 20
    // times and 384 twice, the result is 192.
    const auto usual = std::ranges::max_element(timesSeen, {}, [](const auto& seen) { return seen.second; });
    return usual == timesSeen.end() ? 0 : usual->first;
}

} // namespace

KWaveMixEngine::KWaveMixEngine() = default;

KWaveMixEngine::~KWaveMixEngine() {
    Uninit();
}

bool KWaveMixEngine::Init() {
    const std::scoped_lock starting(m_startMutex);
    // A save that is still going is let finish: it works with the policy and the samples of the last start.
    if (m_cacheThread.joinable()) {
        m_cacheThread.join();
    }
    // A mixer that starts again measures the gap again before it takes a note.
    m_mixingThread = {};
    // Cleared only after the old thread has been joined, since `DoPlay3` could otherwise set it
    // again.
    m_ready = false;
    m_policyLoaded = m_policy.init();
    if (!m_policyLoaded) {
        m_policy.onError(MixError::NoPolicy);
        return false;
    }
    const std::optional<MixReason> reason = m_policy.EnableCheck(KMemWatcher::getTotalMem());
    if (!reason) {
        return false;
    }
    // Every way on from here has to reach `onNoCrash`: the failure branch below does so itself,
    // and `DoPlay3` does so once the probe is finished, even when it was told to stop.
    m_policy.startDetectCrashThisTime();
    Track probe = KNativeAudioTrackPlayer::create(kProbeTrackBytes);
    Track track = KNativeAudioTrackPlayer::create(kPlayTrackBytes);
    if (!probe || !track) {
        m_policy.onNoCrash();
        m_policy.onError(MixError::NoTrack);
        return false;
    }
    startMixing(std::move(probe), std::move(track), *reason);
    return true;
}

void KWaveMixEngine::startMixing(Track probe, Track track, MixReason reason) {
    {
        const std::scoped_lock lock(m_samplesMutex);
        m_samples = std::make_shared<SampleBank>(m_policy.filesFolder(), m_policy.getVersion(),
                                                 track->getOutputSampleRate());
    }
    m_rate = track->getOutputSampleRate();
    // Set before the thread exists, so that the thread's own reset at its end cannot be
    // overwritten. The sample bank is already in place, which `preload` relies on.
    m_mixing = true;
    {
        const std::scoped_lock lock(m_commandMutex);
        // `Uninit` can leave a Quit in the queue, and that would end the new mixing loop on its
        // first pass.
        m_commands.clear();
        m_acceptingCommands = true;
    }
    m_mixingThread = std::jthread([this, probe = std::move(probe), track = std::move(track),
                                   reason](const std::stop_token& stop) mutable {
        DoPlay3(stop, std::move(probe), std::move(track), reason);
        m_mixing = false;
    });
}

void KWaveMixEngine::Uninit() {
    {
        const std::scoped_lock lock(m_commandMutex);
        m_acceptingCommands = false;
    }
    SendCmd(MixCommand::Quit);
    // Assigning an empty thread requests a stop and joins, so the self-test is over before the
    // mixer goes.
    m_testThread = {};
    // The stop request also ends the waits that lie outside the mixing loop.
    m_mixingThread = {};
    const std::scoped_lock starting(m_startMutex);
    // Unlike in `Init`, a save that is still going is asked to stop here before it is joined.
    m_cacheThread = {};
}

bool KWaveMixEngine::SendCmd(MixCommand command) {
    const std::scoped_lock lock(m_commandMutex);
    // Quit gets through even when other commands are refused, because `Uninit` closes the queue
    // before it sends one.
    if (!m_acceptingCommands && command != MixCommand::Quit) {
        return false;
    }
    m_commands.push_back(command);
    return true;
}

void KWaveMixEngine::GetCommandList(std::vector<MixCommand>& list) {
    list.clear();
    const std::scoped_lock lock(m_commandMutex);
    // The list was emptied first, so the queue gets back an empty vector and the two trade their
    // storage from pass to pass.
    list.swap(m_commands);
}

bool KWaveMixEngine::DoCommand(std::int64_t /*frame*/, MixCommand command) {
    // False tells the mixing loop to end.
    return command != MixCommand::Quit;
}

std::shared_ptr<SampleBank> KWaveMixEngine::samples() const {
    const std::scoped_lock lock(m_samplesMutex);
    // The copy keeps the bank alive for the caller even if a restart replaces it meanwhile.
    return m_samples;
}

bool KWaveMixEngine::preload(const std::string& name) {
    const std::scoped_lock starting(m_startMutex);
    // `m_mixing` is looked at again afterwards because the mixer may stop while the sample loads,
    // and that counts as a failure. Holding `m_startMutex` keeps `Init` from replacing the bank in
    // between.
    return m_mixing && m_samples->preload(name) && m_mixing;
}

void KWaveMixEngine::OnPreloadFinish() {
    const std::scoped_lock starting(m_startMutex);
    if (!m_samples) {
        m_policy.ReportDecodeTime(false);
        return;
    }
    // A save that is still going is let finish rather than cut short.
    if (m_cacheThread.joinable()) {
        m_cacheThread.join();
    }
    // The thread holds its own reference to the bank that it saves.
    m_cacheThread = std::jthread([this, samples = m_samples](const std::stop_token& stop) {
        m_policy.ReportDecodeTime(m_mixing);
        samples->DoSaveCache(stop);
    });
}

void KWaveMixEngine::LoadWavesFromAssetAndResample() {
    for (const std::string& file : engine::files().list(kNoteSampleFolder)) {
        // A sample that fails does not stop the others, and `OnPreloadFinish` is called in any
        // case.
        preload(std::string(kNoteSampleFolder) + "/" + file);
    }
    OnPreloadFinish();
}

bool KWaveMixEngine::Play(const std::string& name, float volume, float start, float length, float fade) {
    const std::shared_ptr<const KWavFile> wave = isReady() ? samples()->find(name) : nullptr;
    if (!wave) {
        return false;
    }
    const std::scoped_lock lock(m_mutex);
    // The times become frames at the rate of the wave itself: at 44100, a start of 0.5 gives an
    // offset of 22050. True means that the note is queued, not that it has been heard.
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
    // Called before the stop check, so that a shutdown during the measurement ends the crash watch
    // too.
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

    // Lives outside the loop, so its voices outlast a pause although the track does not.
    VoiceMixer mixer(plan->windowFrames());
    // False from `mixUntilPaused` ends the thread, whereas true means a pause. The loop also ends
    // if no new track can be created afterwards.
    while (track && mixUntilPaused(stop, *track, *plan, mixer)) {
        track.reset();
        if (ProcessPause(stop)) {
            track = KNativeAudioTrackPlayer::create(kPlayTrackBytes);
        }
    }
}

bool KWaveMixEngine::mixUntilPaused(const std::stop_token& stop, KNativeAudioTrackPlayer& track,
                                    const LoopPlan& plan, VoiceMixer& mixer) {
    // Comes before the first `write`, which wraps at the loop's end.
    track.setLoop(plan.loopFrames);
    std::span<const std::int16_t> written = mixer.FillNextBuffer();
    track.write(plan.aheadOffset, written);
    track.start();
    std::vector<KSoundBufferEx> arrived;
    std::vector<MixCommand> commands;
    for (int previous = 0;; ++m_polls) {
        {
            // A new note cuts the wait short, so that it is in the very next period.
            std::unique_lock lock(m_mutex);
            m_changed.wait_for(lock, stop, kMixInterval, [this] { return m_paused || !m_pending.empty(); });
            // Notes that came in together with a pause stay in `m_pending` until playing resumes.
            // If both a pause and a stop are present, the stop wins.
            if (m_paused || stop.stop_requested()) {
                return !stop.stop_requested();
            }
            arrived.swap(m_pending);
        }
        GetCommandList(commands);
        if (!std::ranges::all_of(commands,
                                 [&](MixCommand command) { return DoCommand(mixer.total(), command); })) {
            return false;
        }
        const int position = track.getPosition();
        // With no movement and no new note the window in the track is still right. A new note
        // alone goes on with 0 frames played and rewrites the same window with the note in it.
        if (position == previous && arrived.empty()) {
            continue;
        }
        // Adding the loop length keeps the difference positive across the wrap: in a loop of 1000,
        // going from 900 to 100 gives 200. This holds as long as less than a full loop passes
        // between two passes.
        const int played = (position - std::exchange(previous, position) + plan.loopFrames) % plan.loopFrames;
        // Needs the window of the previous pass, so it comes before the refill.
        capture(written, played);
        // The voices already playing move on first, so that those just arrived are not advanced by
        // frames played before they came.
        mixer.advance(played);
        for (KSoundBufferEx& voice : arrived) {
            mixer.AddSoundBuffer(std::move(voice));
        }
        arrived.clear();
        written = mixer.FillNextBuffer();
        // Overwrites what the last pass wrote there, which is how a new note gets into frames that
        // were already filled.
        track.write(position + plan.aheadOffset, written);
    }
}

bool KWaveMixEngine::ProcessPause(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    // Wakes on a stop request as well, so shutting down does not depend on a resume.
    m_changed.wait(lock, stop, [this] { return !m_paused; });
    return !stop.stop_requested();
}

void KWaveMixEngine::setPaused(bool paused) {
    const std::scoped_lock lock(m_mutex);
    m_paused = paused;
    m_changed.notify_one();
}

void KWaveMixEngine::Play(int steps) {
    if (m_mixing) {
        m_testThread =
            std::jthread([this, steps](const std::stop_token& stop) { PlayMusicTest(stop, steps); });
    }
}

void KWaveMixEngine::PlayMusicTest(const std::stop_token& stop, int steps) {
    const std::unique_ptr<KMusicBlockBuilder> song =
        KMusicBlockBuilder::create(kTestMelody, {kTestAccompaniment});
    KMusicPlayer player;
    player.setBpm(kTestBpm);
    song->BuildBackgroundPlayer(player);
    {
        std::vector<std::int16_t> samples;
        // Room for the whole capture is reserved before the lock is taken, so the mixing thread
        // need not reallocate while it appends. At 48000 this is 1920000 samples.
        samples.reserve(static_cast<std::size_t>(kCaptureSeconds) * m_rate * KWavFile::kChannels);
        const std::scoped_lock lock(m_captureMutex);
        m_capture.emplace(std::move(samples), m_rate);
    }
    // The steps are timed by the steady clock, so that the song keeps its pace however late a step wakes.
    auto last = std::chrono::steady_clock::now();
    for (int step = 0; step < steps && !stop.stop_requested(); ++step) {
        std::this_thread::sleep_for(kTestStep);
        const auto now = std::chrono::steady_clock::now();
        player.UpdateTime(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    }
    // A test that was stopped early writes no file.
    if (!stop.stop_requested()) {
        saveCapture();
    }
}

void KWaveMixEngine::capture(std::span<const std::int16_t> written, int played) {
    const std::scoped_lock lock(m_captureMutex);
    if (!m_capture) {
        return;
    }
    // A pass that came too late left silence behind the last window.
    const int end = std::min(m_capture->frames() + played, kCaptureSeconds * m_capture->rate());
    // The next window starts `played` frames further on, so exactly that many at the front of this
    // one are final. With 480 played and a window of 256, 256 are copied and 224 become silence.
    // Once the capture is full, `end` equals its length and nothing is added.
    const int heard =
        std::min(end - m_capture->frames(), static_cast<int>(written.size()) / KWavFile::kChannels);
    m_capture->AddSoundData(written.first(static_cast<std::size_t>(heard) * KWavFile::kChannels));
    m_capture->padTo(end);
}

void KWaveMixEngine::saveCapture() {
    std::unique_lock lock(m_captureMutex);
    // Taking the capture out makes `capture` do nothing from here on, and the lock is released
    // before the slow write. `PlayMusicTest` must have set it, since it is used without a check.
    std::optional<KWavFile> capture = std::exchange(m_capture, std::nullopt);
    lock.unlock();
    // Counted before the padding, which brings the file to its full 20 seconds.
    const int heard = capture->frames();
    capture->padTo(kCaptureSeconds * capture->rate());
    const std::string path = engine::files().writablePath() + kCaptureFile;
    if (capture->Save(path)) {
        CLog::log("%s: %d of %d frames heard, written to %s", kCaptureName, heard, capture->frames(),
                  path.c_str());
    }
}

} // namespace melorune
