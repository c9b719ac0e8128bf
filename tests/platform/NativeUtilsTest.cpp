/*
 * Checks three parts of the platform layer apart from a running game: the count of shown ads, the
 * conversion between UTF-8 and UTF-16, and the promotion report, which goes to a local server.
 */
#include "platform/NativeUtils.h"

#include "core/Deployment.h"
#include "data/player/CUserData.h"
#include "platform/ReportPromote.h"
#include "platform/Utf16.h"
#include "rig/LoopbackServer.h"
#include "support/EngineTest.h"

namespace melorune {
namespace {

using NativeUtilsTest = EngineTest;
using ReportPromoteTest = EngineTest;

TEST_F(NativeUtilsTest, CountsAnInterstitialEvenWhenJavaShowsNothing) {
    NativeUtils::showAd(AdType::RewardVideo, 6, 0);
    EXPECT_EQ(CUserData::instance().GetChaAdCountStat(), 0);
    NativeUtils::showAd(AdType::Interstitial, 6, 0);
    EXPECT_EQ(CUserData::instance().GetChaAdCountStat(), 1);
}

TEST(Utf16, ReplacesWhatIsMalformedAndKeepsWhatFollows) {
    // F0 9F begins a four-byte sequence that breaks off, and each of its bytes gets a replacement
    // of its own. The literal is split because b would otherwise be read as another hex digit.
    EXPECT_EQ(toUtf16("a\xF0\x9F"
                      "b\xFF\xE2"),
              u"a\uFFFD\uFFFDb\uFFFD\uFFFD");
    EXPECT_EQ(toUtf8(std::u16string{0xD83C, u'b', 0xDFB5, 0xD83C}), "\uFFFDb\uFFFD\uFFFD");
}

TEST_F(ReportPromoteTest, RemembersOnlyAReportThatArrived) {
    LoopbackServer server;
    deployment().promotionServer = server.url();
    deployment().promotionAppId = "42";
    // The failure comes first: it must leave the report unremembered, so that the second round can
    // set the flag.
    for (const int status : {500, 200}) {
        server.reply("", status);
        ReportPromote::report();
        finishRequests();
        EXPECT_EQ(CUserData::instance().isReportPromote(), status == 200);
    }
    EXPECT_EQ(server.requests().at(0).target, "/a?a=42&m=");
    EXPECT_EQ(logs().count("response failed"), 1);
}

} // namespace
} // namespace melorune
