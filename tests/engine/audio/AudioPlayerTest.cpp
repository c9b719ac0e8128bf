#include "engine/audio/AudioPlayer.h"

#include "engine/io/Log.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

namespace listening = melorune::listening;
using AudioPlayerTest = melorune::EngineTest;

TEST_F(AudioPlayerTest, NamesEachUnusableSoundOnce) {
    std::vector<std::string> lines;
    log::setSink([&lines](log::Level, const std::string& line) { lines.push_back(line); });
    EXPECT_NE(audio().playEffect("res/Audio/Life.mp3"), kNoEffect);
    EXPECT_EQ(audio().playEffect("absent.mp3"), kNoEffect);
    EXPECT_FALSE(audio().preloadEffect("absent.mp3"));

    useAudioOutput(AudioOutput::Speakers);
    audio().playBackgroundMusic("res/musicsrc.json", true);
    EXPECT_EQ(audio().backgroundMusic(), "");
    log::setSink({});
    EXPECT_THAT(lines, testing::ElementsAre(testing::ContainsRegex("absent.mp3.*no such file"),
                                            testing::ContainsRegex("musicsrc.json.*cannot be decoded")));
}

TEST_F(AudioPlayerTest, LoopsMusicWithoutASeam) {
    useAudioOutput(AudioOutput::Speakers);
    listening::Recorder recorder(audio().device());
    audio().playBackgroundMusic("res/Audio/Money.mp3", true);

    const double seconds = listening::decodeAsset("res/Audio/Money.mp3").size() / 2.0 / listening::kRate;
    const listening::Samples heard = recorder.awaitSound(seconds + 0.1);
    const auto onsetAfter = [&heard](double start) { return listening::onsetOf(listening::excerpt(heard, start, 0.1), 500); };
    EXPECT_NEAR(onsetAfter(seconds), onsetAfter(0), 2);
}

TEST_F(AudioPlayerTest, StopsOnlyTheEffectThatIsNamed) {
    useAudioOutput(AudioOutput::Speakers);
    audio().preloadEffect("res/music/#f2.mp3");
    listening::Recorder recorder(audio().device());
    audio().playEffect("res/music/c2.mp3");
    audio().stopEffect(audio().playEffect("res/music/#f2.mp3"));
    audio().stopEffect(kNoEffect);

    const listening::Samples heard = recorder.awaitSound(1.0);
    const listening::SampleView late = listening::excerpt(heard, 0.6, 0.4);
    EXPECT_GT(listening::strengthAt(late, listening::hertzOf("c2")), 20 * listening::strengthAt(late, listening::hertzOf("#f2")));
}

TEST_F(AudioPlayerTest, CarriesOnInSilenceWithoutASoundDevice) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    const AudioDevice device(AudioOutput::Speakers, AudioDevice::kDefaultPeriodFrames);
    EXPECT_FALSE(device.isOpen());
}

} // namespace
} // namespace engine
