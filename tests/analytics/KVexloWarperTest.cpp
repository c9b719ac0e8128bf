/*
 * Follows a report from the call to the collector's answer: it becomes a file in the kvexlo
 * folder, goes out in a packet and is deleted once accepted. The tests count cached files and
 * received rows against servers that are absent, dead, refusing, silent or accepting. Delivery
 * takes time, so checks that depend on it wait for a condition instead of looking once.
 */
#include "analytics/KVexloWarper.h"

#include "analytics/library/CacheFiles.h"
#include "analytics/records/CAdsDataArchive.h"
#include "analytics/records/CMusicMixActionArchive.h"
#include "core/Deployment.h"
#include "rig/LoopbackServer.h"
#include "support/Collector.h"
#include "support/EngineTest.h"

#include <set>
#include <thread>

namespace melorune {
namespace {

using testing::SizeIs;

constexpr const char* kAds = "quorvelin2_adddata";
constexpr int kAnHourMs = 3'600'000;

class KVexloWarperTest : public EngineTest {
protected:
    std::size_t cachedCount() const { return KEnumFileEx::Enum(profile() / "kvexlo").size(); }

    static void report() { reportAd(AdScene::LifeStore, AdAction::Offered); }
};

TEST_F(KVexloWarperTest, WithoutAServerNothingIsTouched) {
    report();
    KVexloWarper::instance().reportData(kAds, "scene=1");
    KVexloWarper::shutdown();
    EXPECT_FALSE(std::filesystem::exists(profile() / "kvexlo"));
    EXPECT_EQ(java().count("getNetWork"), 0);
}

TEST_F(KVexloWarperTest, RecordsOutliveADeadServerARefusalAndARestart) {
    // The temporary server is gone once this statement ends, so nothing listens at the address
    // that is left.
    deployment().analyticsServer = LoopbackServer().url();
    report();
    ASSERT_TRUE(deliverUntil([&] { return cachedCount() == 1; }));
    finishRequests();
    restart();

    Collector collector;
    collector.setAccepting(false);
    report();
    ASSERT_TRUE(deliverUntil([&] { return collector.packetCount() == 1; }));
    finishRequests();
    // The record from before the restart and the new one both stay, since a refusal deletes
    // neither.
    EXPECT_EQ(cachedCount(), 2);

    collector.setAccepting(true);
    report();
    EXPECT_THAT(collector.waitForRows(kAds, 3), SizeIs(3));
    EXPECT_TRUE(deliverUntil([&] { return cachedCount() == 0; }));
}

TEST_F(KVexloWarperTest, ReportsAreCachedDuringThePauseAndAtExit) {
    LoopbackServer server;
    server.hang();
    deployment().analyticsServer = server.url();
    deployment().analyticsPacketPauseMs = kAnHourMs;
    report();
    // From here one request hangs unanswered, and the pause of an hour holds back the next packet.
    ASSERT_TRUE(server.waitForRequests(1));

    report();
    EXPECT_TRUE(deliverUntil([&] { return cachedCount() == 2; }));

    for (int row = 0; row < 20; ++row) {
        report();
    }
    KVexloWarper::shutdown();
    // Two files were there before, and the 20 reports of the loop are all on disk once shutdown
    // returns.
    EXPECT_EQ(cachedCount(), 22);
    report();
    restart();
    EXPECT_EQ(cachedCount(), 23);
    EXPECT_THAT(server.requests(), SizeIs(1));
}

TEST_F(KVexloWarperTest, ReportsFromSeveralThreadsEachArriveOnce) {
    constexpr int kThreads = 4;
    constexpr int kEach = 25;
    Collector collector;
    {
        std::vector<std::jthread> threads;
        threads.reserve(kThreads);
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([thread] {
                for (int row = 0; row < kEach; ++row) {
                    // The values run from 0 to 99 without overlap: thread 3 at row 24 gives 3 * 25
                    // + 24 = 99.
                    reportDecodeTime(MixState::Mixing, thread * kEach + row);
                }
            });
        }
        collector.waitForRows("quorvelin2_mixaction", kThreads * kEach);
    }
    EXPECT_TRUE(deliverUntil([&] { return cachedCount() == 0; }));

    const auto rows = collector.rows("quorvelin2_mixaction");
    EXPECT_THAT(rows, SizeIs(kThreads * kEach));
    // A set merges equal rows, so a full count here means that none arrived twice.
    EXPECT_THAT(std::set(rows.begin(), rows.end()), SizeIs(kThreads * kEach));
}

} // namespace
} // namespace melorune
