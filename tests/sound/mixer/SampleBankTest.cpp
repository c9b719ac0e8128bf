/*
 * Checks how a SampleBank decodes notes and keeps them as wave files below music, the version and
 * the asset's path. preload takes a note from its cache file if that fits and decodes it
 * otherwise, find hands it out, and DoSaveCache writes to disk. start makes these calls in this
 * order, and many tests prepare the folder and then call it. The waves of steady have level 7,
 * which tells a cached note from a decoded one, whose peak lies above 1000.
 */
#include "sound/mixer/SampleBank.h"

#include "sound/MixerTest.h"
#include "support/Require.h"

#include <functional>

namespace melorune {
namespace {

namespace fs = std::filesystem;
using namespace listening;

const std::string kNote = "res/music/a1.mp3";
// 1.2 seconds at 44100 frames a second.
constexpr int kNoteFrames = 52920;

class SampleBankTest : public MixerTest {
protected:
    static fs::path cacheFile() { return filesFolder() / "music/v2/res/music/a1.mp3.wav"; }

    /// One start of the game, as far as this note goes: the note's samples, which the test cannot go on
    /// without.
    static std::shared_ptr<const KWavFile> start(const std::string& version = "v2", int rate = kRate) {
        SampleBank bank(filesFolder(), version, rate);
        EXPECT_TRUE(bank.preload(kNote));
        bank.DoSaveCache({});
        std::shared_ptr<const KWavFile> found = bank.find(kNote);
        if (found == nullptr) {
            stopTest("no samples of " + kNote);
        }
        return found;
    }

    static KWavFile steady(int frames, int rate) { return {Samples(2 * frames, 7), rate}; }
};

TEST_F(SampleBankTest, SavesWhatItDecodedAndUsesItAtTheNextStart) {
    const auto decoded = start();
    EXPECT_EQ(fs::file_size(cacheFile()), 44u + 4 * kNoteFrames);
    EXPECT_TRUE(std::ranges::equal(KWavFile::LoadWav(cacheFile()).value().samples(), decoded->samples()));

    steady(kNoteFrames, kRate).Save(cacheFile());
    EXPECT_EQ(peakOf(start()->samples()), 7);
}

TEST_F(SampleBankTest, DecodesAgainWhenTheCacheIsDamagedOrDoesNotFit) {
    const auto imageOf = [](const KWavFile& wave) {
        wave.Save(cacheFile());
        return engine::readFile(cacheFile()).value();
    };
    const std::string good = imageOf(steady(kNoteFrames, kRate));
    // Overwrites bytes in place. Offset 16 holds the size of the format chunk, 22 the number of
    // channels, and 6 the third byte of the RIFF size. That size is 211724 - 8 = 0x33B04 and
    // becomes 0x43B04, larger by 1 << 16, which is just what the case with a chunk after the data
    // appends.
    const auto patched = [&good](std::size_t offset, std::string_view bytes) {
        return std::string(good).replace(offset, bytes.size(), bytes);
    };
    // The wave of another rate has frames enough, so that its rate alone is wrong. The short one
    // lacks a single frame.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut in the header", good.substr(0, 30)},
        {"cut in the data", good.substr(0, good.size() - 1)},
        {"endless chunk", patched(16, "\xf8\xff\xff\xff")},
        {"mono", patched(22, "\x01")},
        {"chunk after the data", patched(6, "\x04") + std::string(1 << 16, '\0')},
        {"other rate", imageOf(steady(2 * kNoteFrames, 48000))},
        {"too short", imageOf(steady(kNoteFrames - 1, kRate))},
    };
    for (const auto& [fault, image] : cases) {
        engine::writeFile(cacheFile(), image);
        EXPECT_GT(peakOf(start()->samples()), 1000) << fault;
        // The decoded note must also have replaced the bad file.
        EXPECT_GT(peakOf(KWavFile::LoadWav(cacheFile()).value().samples()), 1000) << fault;
    }
}

TEST_F(SampleBankTest, ANoteThatCannotBeSavedCostsOnlyThatNoteAndIsLoggedOnce) {
    const std::string later = "res/music/c1.mp3";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a folder in its place", [] { fs::create_directories(cacheFile()); }},
        {"a link in its place",
         [] {
             fs::create_directories(cacheFile().parent_path());
             // The link leads to a file that does not exist. A save through it would create that
             // file, and LoadWav below would then find a wave.
             fs::create_symlink(filesFolder() / "elsewhere", cacheFile());
         }},
    };
    for (const auto& [obstacle, place] : cases) {
        SCOPED_TRACE(obstacle);
        fs::remove_all(filesFolder() / "music");
        logs().clear();
        place();
        SampleBank bank(filesFolder(), "v2", kRate);
        ASSERT_TRUE(bank.preload(kNote) && bank.preload(later));
        bank.DoSaveCache({});
        EXPECT_FALSE(KWavFile::LoadWav(cacheFile()));
        EXPECT_TRUE(KWavFile::LoadWav(bank.GetCacheFileName(later)));
        EXPECT_THAT(logs().lines(),
                    testing::ElementsAre(testing::StartsWith("The note " + kNote + " could not be cached")));
    }
}

TEST_F(SampleBankTest, ResamplesWithoutChangingThePitch) {
    const auto wave = start("v2", 48000);
    // 1.2 seconds at 48000 frames a second. Without resampling, the note would be about 147 cents
    // sharp at this rate.
    EXPECT_GE(wave->frames(), 57600);
    EXPECT_NEAR(centsOff(wave->samples(), "a1", 48000), 0, 10);
}

TEST_F(SampleBankTest, PadsShortSoundsAndRefusesWhatIsNoSound) {
    SampleBank bank("", "v2", kRate);
    EXPECT_FALSE(bank.preload("res/musicsrc.json"));
    EXPECT_FALSE(bank.preload("res/music/h1.mp3"));
    ASSERT_TRUE(bank.preload("res/Audio/Money.mp3"));
    const auto money = bank.find("res/Audio/Money.mp3");
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->frames(), kNoteFrames);
    EXPECT_TRUE(bank.GetCacheFileName(kNote).empty());
}

TEST_F(SampleBankTest, CleansUpOtherVersionsAndNothingElse) {
    const fs::path outside = filesFolder().parent_path() / "outside";
    engine::writeFile(outside / "precious", "!");
    engine::writeFile(filesFolder() / "music/v1/res/old.wav", "!");
    for (const char* const link : {"res", "music/v0", "music/v1/link"}) {
        fs::create_directory_symlink(outside, filesFolder() / link);
    }
    // With a version that is no plain folder name, such as "..", nothing may be cleaned away.
    for (const char* const notPlain : {"", "..", "../../outside", "/"}) {
        start(notPlain);
        EXPECT_TRUE(fs::exists(filesFolder() / "music/v1/res/old.wav")) << notPlain;
    }

    start("v2");
    EXPECT_TRUE(fs::exists(cacheFile()));
    // Just v2 is left: v1 and the link v0 are gone. The folder that the links led to is checked at
    // the end.
    EXPECT_EQ(std::distance(fs::directory_iterator(filesFolder() / "music"), {}), 1);

    // Now the current version is itself a link, and nothing may be saved or deleted through it:
    // outside keeps its one file.
    fs::create_directory_symlink(outside, filesFolder() / "music/v3");
    start("v3");
    EXPECT_TRUE(fs::exists(outside / "precious"));
    EXPECT_EQ(std::distance(fs::directory_iterator(outside), {}), 1);
}

} // namespace
} // namespace melorune
