/*
 * Runs a whole KWaveMixEngine against a device that the test moves by hand or that plays in real
 * time. After Init the engine has to measure the gap, and it refuses notes until that is known;
 * from then on Play mixes preloaded samples into the stream, which the tests capture and compare.
 * On the device moved by hand no time passes unless takePeriod is called, so a test that waits for
 * the mixer to react to the device has to go on calling it.
 */
#include "sound/mixer/KWaveMixEngine.h"

#include "sound/MixerTest.h"
#include "sound/SimpleAudioMixEngine.h"
#include "sound/notation/Notes.h"
#include "support/Require.h"

namespace melorune {
namespace {

namespace fs = std::filesystem;
using namespace listening;

constexpr int kPeriodFrames = engine::AudioDevice::kDefaultPeriodFrames;

/// The test is the device's clock: it takes a period only when the mixer has seen the last, so that what it
/// hears does not depend on how busy the machine is.
class WaveMixEngineTest : public MixerTest {
protected:
    WaveMixEngineTest() : MixerTest(engine::AudioOutput::ByHand) {}

    void start(std::initializer_list<std::string_view> notes) {
        ASSERT_TRUE(m_mixer.Init());
        // The marker stands while the gap is being measured and goes once the mixer is ready, so
        // one found at a later start tells of a crash in between.
        EXPECT_TRUE(hasCrashMarker());
        for (const std::string_view note : notes) {
            ASSERT_TRUE(m_mixer.preload(noteSamplePath(note)));
            EXPECT_FALSE(play(note)) << "no note is taken before the gap is known";
        }
        // The gap can be measured only on a moving device, so each try takes a period.
        ASSERT_TRUE(eventually([this] {
            takePeriod();
            return m_mixer.isReady();
        }));
        EXPECT_FALSE(hasCrashMarker());
    }

    bool play(std::string_view note) {
        return m_mixer.Play(noteSamplePath(note), kNoteVolume, 0, kNoteSeconds, 0);
    }

    static Samples takePeriod() {
        Samples period(2 * kPeriodFrames);
        engine::audio().device().render(period);
        return period;
    }

    void listen(int periods) {
        // The mixer's window holds four periods.
        for (int period = 0; period < periods; ++period) {
            if (period % 4 == 0) {
                const std::int64_t polls = m_mixer.pollCount();
                // Two more counts ensure that one whole poll lies after the last period taken, as
                // the first of them may belong to a poll already under way.
                ASSERT_TRUE(eventually([&] { return m_mixer.pollCount() >= polls + 2; }));
            }
            const Samples samples = takePeriod();
            m_heard.insert(m_heard.end(), samples.begin(), samples.end());
        }
    }

    KWaveMixEngine m_mixer;
    Samples m_heard;
};

TEST_F(WaveMixEngineTest, AHeldNoteIsItsSampleTimesTheGainFromTheNextPeriodAndAcrossTheLoopsEnd) {
    start({"c1"});
    ASSERT_TRUE(play("c1"));
    listen(300);

    // The note begins with the first sample heard, so no shift is needed. The cast cuts towards
    // zero, and resize adds silence wherever the capture is longer than the sample.
    Samples expected = decodeAsset(noteSamplePath("c1"));
    for (std::int16_t& sample : expected) {
        sample = static_cast<std::int16_t>(sample * kNoteVolume);
    }
    expected.resize(m_heard.size());
    // Comparing the place of the first difference makes a failure tell which sample went wrong.
    EXPECT_EQ(std::ranges::mismatch(m_heard, expected).in1 - m_heard.begin(), std::ssize(m_heard));
}

TEST_F(WaveMixEngineTest, AScaleAndAChordSoundInTuneAndInTime) {
    const std::initializer_list<std::string_view> scale = {"c2", "d2", "e2", "f2", "g2"};
    constexpr int kPeriodsApart = 36;
    constexpr double kSecondsApart = 1.0 * kPeriodsApart * kPeriodFrames / kRate;
    start({"c2", "d2", "e2", "f2", "g2", "a1", "#c3", "#f3"});
    listen(kPeriodsApart);
    for (const std::string_view note : scale) {
        play(note);
        listen(kPeriodsApart);
    }
    const std::initializer_list<std::string_view> chord = {"a1", "#c3", "#f3"};
    std::ranges::for_each(chord, [this](std::string_view note) { play(note); });
    listen(kPeriodsApart);

    // Slot 0 is the silence before the first note, so c2 stands in slot 1 and the chord in slot 6.
    // Being ten times as strong as in the slot before proves that a note was struck there and not
    // earlier.
    const auto expectStruck = [&](std::string_view note, int place) {
        const SampleView before = excerpt(m_heard, (place - 1) * kSecondsApart, kSecondsApart);
        const SampleView after = excerpt(m_heard, place * kSecondsApart, kSecondsApart);
        EXPECT_NEAR(centsOff(after, note), 0, 10) << note;
        EXPECT_GT(strengthAt(after, hertzOf(note)), 10 * strengthAt(before, hertzOf(note))) << note;
    };
    int place = 1;
    for (const std::string_view note : scale) {
        expectStruck(note, place++);
    }
    for (const std::string_view note : chord) {
        expectStruck(note, place);
    }
}

TEST_F(WaveMixEngineTest, APauseSilencesANoteAndAResumeLetsItRingOn) {
    start({"c1"});
    play("c1");
    listen(8);
    m_mixer.Pause();
    // The pause need not take hold at once, so periods are taken until a silent one comes.
    ASSERT_TRUE(eventually([] { return peakOf(takePeriod()) == 0; }));
    m_mixer.Resume();
    m_heard.clear();
    listen(8);
    EXPECT_GT(peakOf(m_heard), 500);
}

TEST_F(WaveMixEngineTest, AMixerThatStartsAgainMeasuresTheGapAgainAndMixesOn) {
    start({"c1"});
    // start itself checks that the marker is back and that notes are refused until the gap is
    // known again.
    start({"c1"});
    ASSERT_TRUE(play("c1"));
    listen(8);
    EXPECT_GT(peakOf(m_heard), 500);
}

TEST_F(WaveMixEngineTest, StartsAgainOnlyOnceItsSamplesAreNoLongerLoadedOrSaved) {
    const std::initializer_list<std::string_view> saved = {"c1", "e1", "g1"};
    start(saved);
    m_mixer.OnPreloadFinish();
    std::jthread preloader([this] {
        // The answers are not checked, since a preload may fall before, during or after the
        // restart.
        for (const std::string_view note : {"c2", "d2", "e2"}) {
            m_mixer.preload(noteSamplePath(note));
        }
    });
    // Init must wait for the saving that OnPreloadFinish set off: the files are looked for right
    // after it, without polling.
    ASSERT_TRUE(m_mixer.Init());
    const fs::path cache = filesFolder() / "music" / m_mixer.policy().getVersion();
    for (const std::string_view note : saved) {
        EXPECT_TRUE(fs::exists(cache / (noteSamplePath(note) + ".wav"))) << note;
    }
    preloader.join();
    start({"c1"});
    ASSERT_TRUE(play("c1"));
    listen(8);
    EXPECT_GT(peakOf(m_heard), 500);
}

TEST_F(WaveMixEngineTest, ADeviceThatNeverMovesEndsMixing) {
    ASSERT_TRUE(m_mixer.Init());
    // No period is taken here, so the device stands still and the measuring has to give up.
    ASSERT_TRUE(eventually([this] { return !m_mixer.IsMixing(); }));
    EXPECT_EQ(m_mixer.policy().error(), MixError::NoGap);
    EXPECT_FALSE(hasCrashMarker());
}

TEST_F(WaveMixEngineTest, AQuitCommandEndsMixing) {
    start({"c1"});
    EXPECT_TRUE(m_mixer.SendCmd(MixCommand::Quit));
    ASSERT_TRUE(eventually([this] {
        takePeriod();
        return !m_mixer.IsMixing();
    }));
    EXPECT_FALSE(play("c1"));
}

TEST_F(WaveMixEngineTest, LoadsEverySampleOfTheFolderAndCachesIt) {
    ASSERT_TRUE(m_mixer.Init());
    m_mixer.LoadWavesFromAssetAndResample();
    const fs::path cache = filesFolder() / "music" / m_mixer.policy().getVersion();
    // The work may go on after the call returns, so the files are waited for.
    ASSERT_TRUE(eventually([&] {
        return std::ranges::all_of(kNoteNames, [&](std::string_view note) {
            return fs::exists(cache / (noteSamplePath(note) + ".wav"));
        });
    }));
}

/// The self-test of the mixer that the front made, on a device that plays in real time.
class MixerSelfTest : public MixerTest {
protected:
    static constexpr int kSteps = 100;

    MixerSelfTest() : MixerTest(engine::AudioOutput::Speakers) {}

    static KWaveMixEngine& readyMixer(std::initializer_list<std::string_view> notes) {
        KWaveMixEngine& mixer = required(SimpleAudioMixEngine::getInstance().engine(), "mixer");
        for (const std::string_view note : notes) {
            EXPECT_TRUE(mixer.preload(noteSamplePath(note)));
        }
        EXPECT_TRUE(eventually([&mixer] { return mixer.isReady(); }));
        return mixer;
    }

    static fs::path capture() { return fs::path(engine::files().writablePath()) / "wavemix.wav"; }
};

TEST_F(MixerSelfTest, WritesTwentySecondsThatBeginWithItsSong) {
    KWaveMixEngine& mixer = readyMixer({"c1", "e1", "g1", "c2", "d2", "e2", "f2", "g2"});
    mixer.Play(kSteps);
    ASSERT_TRUE(eventually([] { return fs::exists(capture()); }));

    constexpr int kFrames = 20 * kRate;
    // The header takes 44 bytes, and each frame two channels of two bytes.
    EXPECT_EQ(fs::file_size(capture()), 44u + 4u * kFrames);
    const std::optional<KWavFile> wave = KWavFile::LoadWav(capture());
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->rate(), kRate);
    EXPECT_EQ(wave->frames(), kFrames);

    const SampleView heard = wave->samples();
    constexpr double kBeat = 60.0 / 145;
    const double start = 1.0 * onsetOf(heard) / kRate;
    EXPECT_LT(start, 0.2);
    // At 145 beats a minute a beat is about 0.41 seconds, so c2, d2 and e2 are looked for at 0,
    // 0.41 and 0.83 seconds after the first sound. c1 is looked for in the first half beat, where
    // c2 sounds too.
    for (const auto& [note, beat] : {std::pair{"c2", 0}, {"d2", 1}, {"e2", 2}}) {
        EXPECT_NEAR(centsOff(excerpt(heard, start + beat * kBeat, kBeat), note), 0, 10) << note;
    }
    EXPECT_NEAR(centsOff(excerpt(heard, start, kBeat / 2), "c1"), 0, 10);
    // The song is over within three seconds, and the rest of the twenty must be silence.
    EXPECT_EQ(peakOf(excerpt(heard, 3.0, kFrames)), 0);
}

TEST_F(MixerSelfTest, UninitEndsTheSelfTestWithoutAFile) {
    KWaveMixEngine& mixer = readyMixer({"c2"});
    mixer.Play();
    mixer.Uninit();
    EXPECT_FALSE(mixer.IsMixing() || fs::exists(capture()));
}

TEST_F(MixerTest, RefusesEverythingWithoutADeviceOrATable) {
    KWaveMixEngine mixer;
    const std::string note = noteSamplePath("c1");
    EXPECT_FALSE(mixer.Init());
    EXPECT_EQ(mixer.policy().error(), MixError::NoTrack);
    EXPECT_FALSE(mixer.preload(note) || mixer.Play(note, 1, 0, 1, 0) || hasCrashMarker());

    setAudioTable("");
    // The device is still missing, so this error also shows that the table is judged before the
    // device.
    EXPECT_FALSE(mixer.Init());
    EXPECT_EQ(mixer.policy().error(), MixError::NoPolicy);
}

} // namespace
} // namespace melorune
