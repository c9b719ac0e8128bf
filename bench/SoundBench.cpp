/*
 * Measures the sound path in three ways: the delay from asking for a note to hearing it, the cost
 * of mixing 64 voices, and the time to load all notes with and without a cache. The two latency
 * benchmarks share measureLatency, which watches the device's output through a monitor and states
 * delays in audio periods. The other two need no running device: one mixes on its own thread, and
 * the other works with sample banks alone.
 */
#include "engine/audio/AudioPlayer.h"
#include "rig/Sandbox.h"
#include "sound/mixer/KNativeAudioTrackPlayer.h"
#include "sound/mixer/KWaveMixEngine.h"
#include "sound/mixer/SampleBank.h"
#include "sound/notation/Notes.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace melorune {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kRate = engine::AudioDevice::kPreferredRate;
constexpr int kPeriodFrames = engine::AudioDevice::kDefaultPeriodFrames;
constexpr int kLatencyTrials = 200;

/// Times from each call of `play` to the first period that holds sound. `silence` ends the sound early.
void measureLatency(benchmark::State& state, const std::function<void()>& play,
                    const std::function<void()>& silence) {
    // These three are shared between the monitor callback and the waiting loop, so they are
    // atomic.
    std::atomic<bool> sounding = false;
    std::atomic<Clock::time_point> onset;
    std::atomic<int> periods = 0;
    engine::audio().device().setMonitor([&](std::span<const std::int16_t> period) {
        const bool audible = std::ranges::any_of(period, [](std::int16_t sample) { return sample != 0; });
        // The onset is recorded only when silence turns into sound. A trial must therefore end in
        // silence, or the next one would never see its onset.
        if (audible && !sounding) {
            onset = Clock::now();
        }
        sounding = audible;
        ++periods;
    });
    const Clock::time_point begun = Clock::now();
    std::vector<double> delays;
    for ([[maybe_unused]] auto trial : state) {
        // Taps fall anywhere within a period.
        std::this_thread::sleep_for(10ms + delays.size() * 997us % 6ms);
        const Clock::time_point asked = Clock::now();
        play();
        // An onset older than the request belongs to an earlier trial. After a second the wait is
        // given up, and the time elapsed counts as the delay.
        while (onset.load() < asked && Clock::now() < asked + 1s) {
            std::this_thread::sleep_for(1ms);
        }
        delays.push_back(Seconds((onset.load() < asked ? Clock::now() : onset.load()) - asked).count());
        state.SetIterationTime(delays.back());
        silence();
        // Waits for real silence, as the trial after this one depends on it.
        while (sounding) {
            std::this_thread::sleep_for(1ms);
        }
    }
    // The monitor holds references to the locals above, so it is removed before they go.
    engine::audio().device().setMonitor({});

    // The real length of a period, from the time passed and the periods heard, rather than the
    // nominal one.
    const double period = Seconds(Clock::now() - begun).count() / periods;
    std::ranges::sort(delays);
    state.counters["median_periods"] = delays[delays.size() / 2] / period;
    // With 200 sorted delays this is index 197, so two are slower. The formula needs at least two
    // delays.
    state.counters["p99_periods"] = delays[delays.size() * 99 / 100 - 1] / period;
}

void noteLatencyMixer(benchmark::State& state) {
    constexpr float kShortNoteSeconds = 0.05f;
    Sandbox sandbox({.audio = engine::AudioOutput::Speakers});
    // The answer has to be in place before the mixer is initialised.
    sandbox.java().answer("getPhoneCfg", R"({"enable_mix": 1, "phone_cfg": []})");
    KWaveMixEngine mixer;
    const std::string note = noteSamplePath("c2");
    mixer.Init();
    mixer.preload(note);
    // Ends as well when mixing is given up, which the check below then reports.
    while (mixer.IsMixing() && !mixer.isReady()) {
        std::this_thread::sleep_for(1ms);
    }
    if (!mixer.isReady()) {
        state.SkipWithError("the mixer did not start");
        return;
    }
    // The note is only 0.05 s long and ends by itself, so there is nothing to silence.
    measureLatency(
        state, [&] { mixer.Play(note, kNoteVolume, 0, kShortNoteSeconds, 0); }, [] {});
    state.SetLabel("budget: median 1.5 periods, p99 3");
}
BENCHMARK(noteLatencyMixer)->UseManualTime()->Iterations(kLatencyTrials)->Unit(benchmark::kMillisecond);

void noteLatencyEffectPlayer(benchmark::State& state) {
    const Sandbox sandbox({.audio = engine::AudioOutput::Speakers});
    engine::AudioPlayer& player = engine::audio();
    const std::string note = noteSamplePath("c2");
    // Preloading keeps the loading of the file out of the first delay.
    player.preloadEffect(note);
    engine::EffectId effect = engine::kNoEffect;
    // The effect plays its whole sample unless stopped, so the id is kept from one callback for
    // the other.
    measureLatency(
        state, [&] { effect = player.playEffect(note); }, [&] { player.stopEffect(effect); });
}
BENCHMARK(noteLatencyEffectPlayer)
    ->UseManualTime()
    ->Iterations(kLatencyTrials)
    ->Unit(benchmark::kMillisecond);

void mixPassOf64Voices(benchmark::State& state) {
    constexpr int kVoices = 64;
    const Sandbox sandbox;
    SampleBank samples({}, {}, kRate);
    const LoopPlan plan = *LoopPlan::forGap(kPeriodFrames, kRate, kPeriodFrames);
    // The device is driven by hand, so the mixing is measured on this thread.
    engine::AudioDevice device(engine::AudioOutput::ByHand, kPeriodFrames);
    KNativeAudioTrackPlayer track(device, plan.loopFrames);
    VoiceMixer mixer(plan.windowFrames());
    for (int voice = 0; voice < kVoices; ++voice) {
        // A different note for each voice, so the voices do not share one sample.
        const std::string note = noteSamplePath(kNoteNames.at(voice));
        if (!samples.preload(note)) {
            state.SkipWithError("the notes have not been built");
            return;
        }
        mixer.AddSoundBuffer({.wave = samples.find(note), .gain = kNoteVolume, .bodyFrames = kRate});
    }
    const Clock::time_point begun = Clock::now();
    for ([[maybe_unused]] auto pass : state) {
        track.write(0, mixer.FillNextBuffer());
    }
    // The average is worked out here because the counter below needs it.
    const double passSeconds =
        Seconds(Clock::now() - begun).count() / static_cast<double>(state.iterations());
    // A period lasts kPeriodFrames / kRate seconds. With 256 frames at 44100 that would be 5.8 ms,
    // and a pass of 58 us would come to 1 %.
    state.counters["percent_of_period"] = 100 * passSeconds * kRate / kPeriodFrames;
    state.SetLabel("budget: 3 % of a period");
}
BENCHMARK(mixPassOf64Voices)->Unit(benchmark::kMicrosecond);

void preloadNotes(benchmark::State& state, bool cached) {
    const Sandbox sandbox;
    const auto preloadAll = [&sandbox](bool save) {
        // A new bank for every pass, so no note is still in memory from the one before.
        SampleBank samples(sandbox.profile(), "bench", kRate);
        for (const std::string_view name : kNoteNames) {
            samples.preload(noteSamplePath(name));
        }
        if (save) {
            samples.DoSaveCache({});
        }
    };
    // Untimed. For the cached variant this pass writes the cache that the timed ones read.
    preloadAll(cached);
    for ([[maybe_unused]] auto start : state) {
        // Timed passes save nothing, or the decoding variant would find a cache from its second
        // pass on.
        preloadAll(false);
    }
    state.SetLabel(cached ? "budget: a third of the time of decoding" : "budget: 1000 ms");
}
BENCHMARK_CAPTURE(preloadNotes, decoded, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(preloadNotes, cached, true)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace melorune
