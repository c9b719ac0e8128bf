#include "core/KMemWatcher.h"
#include "engine/render/TextureCache.h"
#include "services/plugins/CEnergyPlugin.h"
#include "support/PlayerTest.h"

namespace melorune {
namespace {

// Without drawing, a run takes a few milliseconds, so the whole measure is short enough for every build.
constexpr int kMeasuredRuns = 200;
constexpr int kTilesPerRun = 12;
constexpr double kMostGrowth = 0.05;
constexpr int kMostAboveEmptyWindowKilobytes = 120 * 1024;
/// Far longer than decoding a run's sheets takes on the busiest machine.
constexpr auto kDecodingPatience = std::chrono::minutes(1);

class MemoryTest : public PlayerTest {
protected:
    // A window of its own, so that the textures that a run makes are real ones.
    MemoryTest() { config().window = engine::kScreenSize; }

    bool playRuns(int count) {
        for (int run = 0; run < count; ++run) {
            if (!playToResult(1, kTilesPerRun) || !seconds(1)) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(MemoryTest, StaysFlatOverManyRunsAndNearAnEmptyWindow) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer keeps freed memory back on purpose";
#endif
    int emptyWindow = 0;
    ASSERT_TRUE(startAtHome([&emptyWindow] { emptyWindow = KMemWatcher::getMemUsed(); }));
    plugin<CEnergyPlugin>().addEnergy(kMeasuredRuns);

    // The first run asks for every sheet that a run shows. The texture cache decodes them on its own thread,
    // which a busy machine can hold back for many runs, so the figure settles once they are decoded and the
    // step after has taken in what the decoding answered.
    ASSERT_TRUE(playRuns(1));
    ASSERT_TRUE(engine::textures().waitUntilDecoded(kDecodingPatience))
        << "the sheets of the first run were still being decoded after a minute";
    ASSERT_TRUE(frames(1));
    const int settled = KMemWatcher::getMemUsed();
    ASSERT_TRUE(playRuns(kMeasuredRuns - 1));
    const int after = KMemWatcher::getMemUsed();

    RecordProperty("EmptyWindowKilobytes", emptyWindow);
    RecordProperty("SettledKilobytes", settled);
    RecordProperty("AfterKilobytes", after);
    EXPECT_LE(after, settled * (1 + kMostGrowth))
        << "after the first run and its sheets' decoding " << settled << " kB";
    EXPECT_LE(after - emptyWindow, kMostAboveEmptyWindowKilobytes)
        << "an empty window holds " << emptyWindow << " kB";
}

} // namespace
} // namespace melorune
