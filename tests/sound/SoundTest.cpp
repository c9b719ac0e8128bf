/*
 * Follows a note from KMusicSymbol::SimplePlay to the device, by way of the mixer or, when that
 * refuses it, of the effect player on another thread. CMusicManager starts to preload the samples
 * some frames after it is made, so tests that need the mixer step that far first. Recorded sound
 * is judged by pitch, strength and peak, within a tolerance.
 */
#include "sound/Sound.h"

#include "sound/CMusicManager.h"
#include "sound/MixerTest.h"
#include "sound/PlayerThread.h"
#include "sound/SimpleAudioMixEngine.h"

#include <thread>

namespace melorune {
namespace {

using namespace listening;

constexpr int kFramesBeforePreload = 30;

class SoundTest : public MixerTest {
protected:
    SoundTest() : MixerTest(engine::AudioOutput::Speakers) {}

    void startPreloading() {
        CMusicManager::instance();
        step(kFramesBeforePreload);
    }

    static bool preloaded() { return CMusicManager::instance().preloadedCount() == kNoteCount; }

    static void sound(std::string_view note) {
        KMusicSymbol symbol;
        symbol.Parse(note);
        symbol.SimplePlay();
    }
};

/// Without the note samples, each preload complains of its note on the thread that preloads it.
class WithoutSamplesTest : public MixerTest {
protected:
    WithoutSamplesTest() : MixerTest(engine::AudioOutput::None, false) {}
};

TEST_F(WithoutSamplesTest, WithoutADeviceThePreloadStartsWithItsTimerAndRunsOnItsOwnThread) {
    CMusicManager::instance();
    step(kFramesBeforePreload - 1);
    EXPECT_EQ(CMusicManager::instance().preloadedCount(), 0);
    step();
    // Notes whose sample is missing are counted as well, or the count could not reach kNoteCount
    // here.
    EXPECT_TRUE(eventually([] { return CMusicManager::instance().preloadedCount() == kNoteCount; }));
    EXPECT_FALSE(SimpleAudioMixEngine::getInstance().IsMixing());
    const std::vector<std::thread::id> preloaders = logs().writersOf(std::string(kNoteSampleFolder) + "/");
    ASSERT_EQ(std::ssize(preloaders), kNoteCount);
    EXPECT_THAT(preloaders, testing::Each(testing::Ne(std::this_thread::get_id())));
}

TEST_F(MixerTest, RefusedNotesAreLeftToTheEffectPlayerOffTheMainThread) {
    std::vector<std::thread::id> players;
    engine::audio().setListener(
        [&players](const std::string&) { players.push_back(std::this_thread::get_id()); });
    for (const std::string_view note : {"c2", "e2"}) {
        KMusicSymbol symbol;
        symbol.Parse(note);
        symbol.SimplePlay();
    }
    // The listener fills the vector on another thread, so the playing must be over before the
    // vector is read, and the listener must be taken out before the vector goes.
    PlayerThread::instance().waitUntilPlayed();
    engine::audio().setListener({});
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(std::ranges::count(players, std::this_thread::get_id()), 0);
}

TEST_F(SoundTest, MixedNotesReachTheDeviceAndFollowTheVolume) {
    startPreloading();
    Recorder recorder(engine::audio().device());
    engine::audio().setEffectsVolume(0);
    // At volume zero #f2 is struck until the mixer takes it. That proves the mixer ready, and the
    // silent note must not show in the recording below.
    ASSERT_TRUE(eventually([] {
        return preloaded() &&
               SimpleAudioMixEngine::getInstance().playEffect(noteSamplePath("#f2"), 0, kNoteVolume);
    }));
    engine::audio().setEffectsVolume(1);
    engine::audio().setListener([](const std::string& path) { ADD_FAILURE() << path << " was not mixed"; });
    sound("c2");

    const Samples heard = recorder.awaitSound(0.4);
    EXPECT_NEAR(centsOff(heard, "c2"), 0, 10);
    EXPECT_GT(strengthAt(heard, hertzOf("c2")), 10 * strengthAt(heard, hertzOf("#f2")));
}

TEST_F(SoundTest, NotesThatTheMixerRefusesArePlayedAsEffectsAtTheSameLevel) {
    // This table lacks enable_mix, so the mixer turns the note down.
    setAudioTable(R"("phone_cfg": [])");
    Recorder recorder(engine::audio().device());
    sound("c2");

    const Samples heard = recorder.awaitSound(0.4);
    EXPECT_NEAR(centsOff(heard, "c2"), 0, 10);
    EXPECT_NEAR(peakOf(heard), peakOf(decodeAsset(noteSamplePath("c2"))) * kNoteVolume, 150);
}

TEST_F(SoundTest, ShutsDownCleanlyAtAnyMoment) {
    for (const int rounds : {0, 2, 20, 150, 400}) {
        startPreloading();
        SimpleAudioMixEngine& mixer = SimpleAudioMixEngine::getInstance();
        for (int round = 0; round < rounds; ++round) {
            sound(kNoteNames.at(round % kNoteCount));
            // A pause lasts one round unless it is the last: 149 % 7 is 2, so the run of 150
            // rounds shuts down while paused, and the other runs do not.
            round % 7 == 2 ? mixer.Pause() : mixer.Resume();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        shutdownSound();
        EXPECT_FALSE(mixer.IsMixing() || hasCrashMarker()) << rounds;
        // The mixer had to be looked at before this, since the singletons go here. The next run
        // makes them afresh.
        CSingletonBase::DeleteAll();
    }
}

} // namespace
} // namespace melorune
