/*
 * Checks the mixing arithmetic on waves of constant level, without a device. FillNextBuffer
 * renders the window at the mixer's position without moving it; advance moves it and drops voices
 * that are over. LoopPlan derives the sizes of the loop from the gap.
 */
#include "sound/mixer/VoiceMixer.h"

#include "sound/mixer/LoopPlan.h"

#include <gmock/gmock.h>

namespace melorune {
namespace {

using testing::ElementsAre;

std::shared_ptr<const KWavFile> steady(std::int16_t level, int frames) {
    std::vector<std::int16_t> samples;
    for (int frame = 0; frame < frames; ++frame) {
        // The right channel is the negative of the left, so swapped channels would show.
        samples.insert(samples.end(), {level, static_cast<std::int16_t>(-level)});
    }
    return std::make_shared<KWavFile>(samples, 44100);
}

std::vector<int> leftOf(std::span<const std::int16_t> window) {
    std::vector<int> left;
    for (std::size_t sample = 0; sample < window.size(); sample += 2) {
        left.push_back(window[sample]);
    }
    return left;
}

TEST(VoiceMixer, PlaysOffsetBodyAndFadeAndThenDropsTheVoice) {
    VoiceMixer mixer(8);
    mixer.advance(1000);
    // The offset counts from position 1000. 801 * 0.5 is cut to 400, and the tail falls by a
    // quarter a frame: 400, 300, 200, 100. The voice ends after 1 + 2 + 4 = 7 frames, so moving on
    // by 5 + 3 = 8 drops it.
    mixer.AddSoundBuffer(
        {.wave = steady(801, 20), .gain = 0.5f, .offset = 1, .bodyFrames = 2, .tailFrames = 4});
    EXPECT_THAT(leftOf(mixer.FillNextBuffer()), ElementsAre(0, 400, 400, 400, 300, 200, 100, 0));
    mixer.advance(5);
    EXPECT_THAT(leftOf(mixer.FillNextBuffer()), ElementsAre(200, 100, 0, 0, 0, 0, 0, 0));
    mixer.advance(3);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(VoiceMixer, ClampsLoudSumsAndNeverReadsPastAWave) {
    VoiceMixer mixer(3);
    mixer.AddSoundBuffer({.wave = steady(32767, 1), .bodyFrames = 100});
    mixer.AddSoundBuffer({.wave = steady(32767, 2), .bodyFrames = 100});
    EXPECT_THAT(mixer.FillNextBuffer(), ElementsAre(32767, -32768, 32767, -32767, 0, 0));
}

TEST(LoopPlan, FollowsFromTheGap) {
    const auto planFor = [](int gap, int deviceFrames) {
        const auto plan = LoopPlan::forGap(gap, 44100, deviceFrames);
        return plan ? std::vector{plan->fillUnit, plan->loopFrames, plan->aheadOffset} : std::vector<int>();
    };
    // A gap of 256 is doubled, 441 is kept. The last value is what the device's frames exceed the
    // fill unit by, 1024 - 441 = 583, or else 0.
    EXPECT_THAT(planFor(256, 256), ElementsAre(512, 512 * 38, 0));
    EXPECT_THAT(planFor(441, 1024), ElementsAre(441, 441 * 44, 583));
    EXPECT_THAT(planFor(5120, 256), ElementsAre(5120, 10240, 0));
    EXPECT_THAT(planFor(5121, 256), ElementsAre());
    EXPECT_THAT(planFor(0, 256), ElementsAre());
}

} // namespace
} // namespace melorune
