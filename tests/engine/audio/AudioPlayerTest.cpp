/*
 * Checks what the player does with sounds that are missing, damaged, looped or stopped, and what
 * an audio device does when no speakers can be opened. One fixture keeps the default settings of
 * EngineTest, the other asks for speakers. The tests that listen attach a Recorder to the player's
 * device before they play, then wait for a stretch of samples and measure it. The device tests set
 * environment variables first, because the device is opened under them.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/io/Files.h"
#include "rig/Environment.h"
#include "rig/TempFolder.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace engine {
namespace {

namespace listening = melorune::listening;
using melorune::EnvironmentSetting;
using SilentAudioPlayerTest = melorune::EngineTest;

class AudioPlayerTest : public melorune::EngineTest {
protected:
    AudioPlayerTest() : EngineTest({.audio = AudioOutput::Speakers}) {}
};

// Takes the error as an argument, because calls made between the failure and the throw may change
// errno.
[[noreturn]] void failWith(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

/// Sends the standard error to a file while it lives.
class StandardErrorCapture {
public:
    explicit StandardErrorCapture(const std::filesystem::path& file) {
        // Text still buffered belongs to the old target, so it must leave before the descriptor
        // changes.
        std::fflush(stderr);
        // This duplicate is the way back once dup2 has replaced the descriptor.
        m_standardError = dup(STDERR_FILENO);
        if (m_standardError < 0) {
            failWith(errno, "the standard error cannot be kept");
        }
        const int captured = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const bool redirected = captured >= 0 && dup2(captured, STDERR_FILENO) >= 0;
        // Saved before close, which may overwrite errno.
        const int error = errno;
        if (captured >= 0) {
            close(captured);
        }
        // The destructor does not run when a constructor throws, so the duplicate has to be closed
        // here.
        if (!redirected) {
            close(m_standardError);
            failWith(error, "the standard error cannot be sent to " + file.string());
        }
    }
    // A copy would restore and close the same descriptor a second time.
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    ~StandardErrorCapture() {
        // Flushed while the file is still the target, so that late text is captured too.
        std::fflush(stderr);
        if (dup2(m_standardError, STDERR_FILENO) < 0) {
            ADD_FAILURE() << "the standard error cannot be put back: " << std::strerror(errno);
        }
        close(m_standardError);
    }

private:
    int m_standardError;
};

TEST_F(SilentAudioPlayerTest, NamesAMissingSoundOnce) {
    EXPECT_NE(audio().playEffect("res/Audio/Life.mp3"), kNoEffect);
    EXPECT_EQ(audio().playEffect("absent.mp3"), kNoEffect);
    EXPECT_FALSE(audio().preloadEffect("absent.mp3"));
    // The play and the preload both fail on the same file, yet exactly one line may be logged.
    EXPECT_THAT(logs().badContent(),
                testing::ElementsAre(testing::ContainsRegex("absent.mp3.*no such file")));
}

TEST_F(SilentAudioPlayerTest, SpeakersThatCannotBeHadGiveSilence) {
    const EnvironmentSetting driver("SDL_AUDIODRIVER", "absent");
    const AudioDevice device(AudioOutput::Speakers, AudioDevice::kDefaultPeriodFrames);
    EXPECT_FALSE(device.isOpen());
}

// The sound library names each step that failed on the standard error; the game's own warning says enough.
TEST_F(SilentAudioPlayerTest, ASoundLibraryWithoutADeviceLeavesTheStandardErrorToTheGame) {
    const melorune::TempFolder folder;
    // An empty configuration defines no sound device, so ALSA has nothing to open.
    ASSERT_TRUE(writeFile(folder / "asound.conf", ""));
    const EnvironmentSetting configuration("ALSA_CONFIG_PATH", folder / "asound.conf");
    const EnvironmentSetting driver("SDL_AUDIODRIVER", "alsa");
    bool opened = true;
    {
        // The inner scope puts the standard error back before the file is read. The temporary
        // device is destroyed within it, so anything printed on closing is caught as well.
        const StandardErrorCapture capture(folder / "stderr");
        opened = AudioDevice(AudioOutput::Speakers, AudioDevice::kDefaultPeriodFrames).isOpen();
    }
    EXPECT_FALSE(opened);
    EXPECT_EQ(readFile(folder / "stderr"), "");
}

TEST_F(AudioPlayerTest, NamesASoundThatDoesNotDecode) {
    writeAsset("empty.mp3", "");
    writeAsset("noise.mp3", std::string(5000, 'x'));
    for (const char* const path : {"empty.mp3", "noise.mp3"}) {
        EXPECT_EQ(audio().playEffect(path), kNoEffect);
        audio().playBackgroundMusic(path, true);
        EXPECT_EQ(audio().backgroundMusic(), "");
    }
    // Two files, each tried as an effect and as music, give 2 x 2 = 4 reports.
    EXPECT_EQ(logs().count("cannot be decoded"), 4);
}

TEST_F(AudioPlayerTest, LoopsMusicWithoutASeam) {
    listening::Recorder recorder(audio().device());
    audio().playBackgroundMusic("res/Audio/Money.mp3", true);

    // The size counts single values, two to a frame, hence the division by 2 before the one by the
    // rate.
    const double seconds = listening::decodeAsset("res/Audio/Money.mp3").size() / 2.0 / listening::kRate;
    // The extra 0.1 seconds reach into the second pass, where the seam would be heard.
    const listening::Samples heard = recorder.awaitSound(seconds + 0.1);
    const auto onsetAfter = [&heard](double start) {
        return listening::onsetOf(listening::excerpt(heard, start, 0.1), 500);
    };
    // A gap at the seam would make the second onset later than the first.
    EXPECT_NEAR(onsetAfter(seconds), onsetAfter(0), 2);
}

TEST_F(AudioPlayerTest, StopsOnlyTheEffectThatIsNamed) {
    audio().preloadEffect("res/music/#f2.mp3");
    listening::Recorder recorder(audio().device());
    audio().playEffect("res/music/c2.mp3");
    audio().stopEffect(audio().playEffect("res/music/#f2.mp3"));
    // Stopping the id of no effect must leave the c2 sounding.
    audio().stopEffect(kNoEffect);

    const listening::Samples heard = recorder.awaitSound(1.0);
    // Skips the first 0.6 seconds and measures the remaining 0.4, well after the stop.
    const listening::SampleView late = listening::excerpt(heard, 0.6, 0.4);
    EXPECT_GT(listening::strengthAt(late, listening::hertzOf("c2")),
              20 * listening::strengthAt(late, listening::hertzOf("#f2")));
}

} // namespace
} // namespace engine
