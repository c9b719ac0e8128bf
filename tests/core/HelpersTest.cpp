/*
 * Checks small helpers: number and date text, memory size, JSON lookups, the loader thread,
 * picture decoding and the frame probe. The tests share only their fixture, which supplies a
 * profile folder, assets and a log. Where time matters they set or advance the engine's clock by
 * hand, so the real time of day plays no part.
 */
#include "core/CResourceManager.h"
#include "core/Json.h"
#include "core/KMemWatcher.h"
#include "core/KPerfWatcher.h"
#include "core/Xstring.h"
#include "core/Xtime.h"
#include "engine/io/Clock.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"

#include <latch>

namespace melorune {
namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, RealsAreWrittenWithSixSignificantDigits) {
    EXPECT_EQ(Xstring::NumtoStr(1.05f), "1.05");
    EXPECT_EQ(Xstring::NumtoStr(2.0f), "2");
    EXPECT_EQ(Xstring::NumtoStr(1e6f), "1e+06");
}

TEST_F(HelpersTest, DaysTurnAtLocalMidnight) {
    // Midnight is derived from a moment inside the day, so the test assumes no time zone.
    const std::int64_t midnight = Xtime::midnightOf(1'457'161'689);
    engine::clock::setByHand(midnight + Xtime::kSecondsPerDay - 1);
    EXPECT_TRUE(Xtime::IsToday(midnight));
    EXPECT_FALSE(Xtime::IsToday(midnight - 1));
    EXPECT_EQ(Xtime::HowDays(midnight - 1), 1);

    engine::clock::setByHand(midnight + Xtime::kSecondsPerDay);
    EXPECT_FALSE(Xtime::IsToday(midnight + 5000));
    // Only 86,401 seconds lie between the two moments, yet the answer is 2, because midnights are
    // counted and not spans of 24 hours.
    EXPECT_EQ(Xtime::HowDays(midnight - 1), 2);
}

TEST_F(HelpersTest, DatesAreWrittenAndReadBack) {
    EXPECT_EQ(Xtime::GetUTCTimeString(1'457'161'689), "2016-03-05 07:08:09");
    const std::tm date = Xtime::GetDate("2016-03-05 07:08:09");
    // A tm counts years from 1900 and months from 0, so 2016 is 116 and March is 2.
    EXPECT_EQ(std::tie(date.tm_year, date.tm_mon, date.tm_mday, date.tm_hour, date.tm_min, date.tm_sec),
              std::tuple(116, 2, 5, 7, 8, 9));
    EXPECT_EQ(Xtime::GetDate("").tm_year, 0);
}

TEST_F(HelpersTest, TotalMemoryComesFromTheFirstLineOnly) {
    const std::string path = profile() / "meminfo";
    // The case of the letters does not matter. A total on the second line or in another unit gives
    // 0, like an empty file.
    for (const auto& [text, size] : {std::pair{"memtotal:  1048577 KB\nMemFree: 1 kB", 1048577},
                                     {"MemFree: 5 kB\nMemTotal: 9 kB", 0},
                                     {"MemTotal: 9 MB", 0},
                                     {"", 0}}) {
        engine::writeFile(path, text);
        EXPECT_EQ(KMemWatcher::getTotalMem(path), size) << text;
    }
}

TEST_F(HelpersTest, JsonOfAnyDepthOrTypeGivesTheFallback) {
    // A parser that called itself for each bracket could run out of stack here.
    EXPECT_TRUE(json::parse(std::string(1'000'000, '[')).IsNull());
    const json::Document root = json::parse(R"({"text": "7", "huge": 1e300, "inner": {"n": 4}})");
    // The text "7" is not converted, and 1e300 does not fit a float, so both give the fallback.
    EXPECT_EQ(json::intOf(root, "text", -1), -1);
    EXPECT_EQ(json::floatOf(root, "huge", -1), -1);
    EXPECT_EQ(json::intOf(json::member(root, "inner"), "n"), 4);
    EXPECT_TRUE(json::elementsOf(json::member(root, "absent"), "n").empty());
}

TEST_F(HelpersTest, ALoaderThreadKeepsTheOrderOfItsQueue) {
    std::string loaded;
    // The latch makes the appended text visible to this thread without a lock. Text and latch are
    // declared before the thread, so they outlive its callback.
    std::latch done(3);
    CResThread thread([&](const std::string& name) {
        loaded += name;
        done.count_down();
    });
    for (const char* name : {"a", "b", "c"}) {
        thread.queue(name);
    }
    done.wait();
    EXPECT_EQ(loaded, "abc");
}

TEST_F(HelpersTest, ThePictureWorkerDecodesWhatItFinds) {
    writeAsset("res/broken.png", "no picture");
    const std::pair<const char*, std::size_t> cases[] = {
        {"res/broken.png", 1}, {"res/Plist_bonus.png", 0}, {"res/absent.png", 0}};
    for (const auto& [file, complaints] : cases) {
        // Clearing the log here ties the count to a single file.
        logs().clear();
        CResourceManager::decodePicture(file);
        EXPECT_EQ(logs().badContent().size(), complaints) << file;
    }
}

TEST_F(HelpersTest, TheFrameProbeCountsFromTheSecondSwapAndOnlyInsideAFlush) {
    KPerfWatcher probe;
    const auto spend = [](int microseconds) {
        engine::clock::advance(std::chrono::microseconds(microseconds));
    };
    const auto drawQuad = [&](int microseconds) {
        probe.OnDrawQuadBegin(nullptr);
        spend(microseconds);
        probe.OnDrawQuadEnd();
    };
    EXPECT_EQ(probe.OnRenderBegin(nullptr), nullptr);
    probe.Enable();
    for (int frame = 0; frame < 3; ++frame) {
        probe.OnRenderBegin(nullptr);
        probe.OnVisitSceneBegin(nullptr);
        spend(500);
        probe.OnVisitSceneEnd();
        probe.OnFlushGlBegin(nullptr);
        drawQuad(30);
        probe.OnFlushGlEnd();
        drawQuad(7);
        probe.OnRenderEnd();
        probe.OnSwapBuffer();
    }
    // The first swap only starts the count. Each of the two counted frames spends 30 + 7 = 37
    // outside the visit, 74 in all, and only the 30 inside the flush count as quad drawing, 60 in
    // all.
    EXPECT_EQ(probe.totals().frames, 2);
    EXPECT_EQ(probe.totals().renderWithoutVisit, 74);
    EXPECT_EQ(probe.totals().quadDraw, 60);
}

} // namespace
} // namespace melorune
