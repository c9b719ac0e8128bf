/*
 * Decodes the shipped audio and measures the samples themselves: when a note starts, its pitch,
 * its loudness and whether it stays below full scale. The notes are judged alone and summed as
 * chords, and one of them sets the level for the effects.
 */
#include "sound/notation/Notes.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace melorune {
namespace {

using namespace listening;
using SoundsTest = EngineTest;

constexpr int kFullScale = 32767;

TEST_F(SoundsTest, EveryNoteStartsAtOnceIsInTuneAndEndsInSilence) {
    for (int key = 0; key < kNoteCount; ++key) {
        const std::string_view name = kNoteNames.at(key);
        SCOPED_TRACE(name);
        const Samples note = decodeAsset(noteSamplePath(name));
        ASSERT_EQ(note.size(), 2u * 52920);
        // The sound must pass a fiftieth of its peak within three thousandths of a second, or a
        // tap would seem late.
        EXPECT_LT(onsetOf(note, peakOf(note) / 50), kRate * 3 / 1000);
        EXPECT_LT(peakOf(note), kFullScale);
        EXPECT_LT(peakOf(excerpt(note, 1.19, 0.01)), 30);
        // The top octave is nearly all attack, and a piano's outer octaves are tuned wide.
        EXPECT_NEAR(loudnessOf(note), -15.5, key < kNoteCount - 13 ? 2 : 9);
        // The two outermost octaves at either end are left out of the tuning check.
        if (key >= 24 && key < kNoteCount - 24) {
            EXPECT_NEAR(centsOff(excerpt(note, 0, 0.4), name), 0, 10);
        }
    }
}

TEST_F(SoundsTest, AChordInBothHandsDoesNotClip) {
    std::vector<Samples> notes;
    for (const std::string_view name : kNoteNames) {
        notes.push_back(decodeAsset(noteSamplePath(name)));
        // Cutting all notes to one length lets a single index run through the whole chord.
        notes.back().resize(kRate / 2);
    }
    // The widest interval is 24, so the last root, 50, reaches up to note 74.
    for (int root = 15; root < 51; ++root) {
        float peak = 0;
        for (std::size_t sample = 0; sample < notes[root].size(); ++sample) {
            // A float sum can pass the 16-bit limit without wrapping, so an overload stays visible
            // in the peak.
            float sum = 0;
            for (const int interval : {0, 7, 16, 19, 24}) {
                sum += notes[root + interval][sample] * kNoteVolume;
            }
            peak = std::max(peak, std::abs(sum));
        }
        EXPECT_LT(peak, kFullScale) << kNoteNames.at(root);
    }
}

TEST_F(SoundsTest, EveryEffectAndMusicIsLevelWithTheNotes) {
    const double note = loudnessOf(decodeAsset(noteSamplePath("c1")));
    for (const std::string name :
         {"Diamond", "FailPage", "Life", "Money", "Movie", "Movie_cycle", "Musiclist", "NewBest", "OneCrown",
          "TwoCrown", "ThreeCrown", "Pass1", "PassPageOne", "PassPageTwo", "PassPageThree", "UpgradePage"}) {
        const Samples sound = decodeAsset("res/Audio/" + name + ".mp3");
        EXPECT_NEAR(loudnessOf(sound), note - 1.5, 4) << name;
        EXPECT_LT(peakOf(sound), kFullScale) << name;
    }
    const Samples silence = decodeAsset("res/music/empty.mp3");
    // An empty result would also have a peak of 0, so the file must first prove to hold samples.
    EXPECT_FALSE(silence.empty());
    EXPECT_EQ(peakOf(silence), 0);
}

} // namespace
} // namespace melorune
