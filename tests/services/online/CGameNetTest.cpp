/*
 * Tests how CGameNet fetches the server's time and when it trusts the local clock, then how
 * HTTPManager stores the ad configuration and logs a response. The fixture points the time server
 * at the loopback server. A test sets the reply, lets the requests finish, and looks at the user
 * data, the store or the log.
 */
#include "services/online/CGameNet.h"

#include "engine/io/Log.h"
#include "engine/io/Store.h"
#include "services/OnlineTest.h"
#include "services/online/HTTPManager.h"

namespace melorune {
namespace {

class CGameNetTest : public OnlineTest {
protected:
    // Has to happen before a test makes its CGameNet, which sends its first request on
    // construction.
    CGameNetTest() { deployment().timeServer = server().hostAndPort(); }

    static std::string timeAnswer(std::int64_t seconds) {
        // The answer is in milliseconds: 1000 becomes 1000999. The tests expect 1000 back, so the
        // part below a second must be dropped and not rounded.
        return R"({"data":)" + std::to_string(seconds) + "999}";
    }

    bool trustsAfter(CGameNet& net, int status, const std::string& body) {
        // Completes earlier requests, such as the constructor's, so that they don't receive the
        // new reply.
        finishRequests();
        server().reply(body, status);
        net.AwakeNet();
        finishRequests();
        return net.isClockTrusted();
    }
};

TEST_F(CGameNetTest, AsksAtStartAndEveryTenSecondsButOnceAFrameAtMost) {
    CGameNet net;
    EXPECT_EQ(exchange().target, "/time");
    // 9.5 s is too short, and 0.5 s more makes ten. The 25 s step owes two requests but sends one;
    // the next frame sends the other, and the 5 s left over send none.
    for (const auto& [dt, requests] :
         {std::pair{9.5f, 0U}, {0.5f, 1U}, {25.0f, 1U}, {0.0f, 1U}, {0.0f, 0U}}) {
        net.Update(dt);
        EXPECT_EQ(newRequests(), requests) << dt;
    }
}

TEST_F(CGameNetTest, TrustsAClockWithinAnHourOfTheServers) {
    CGameNet net;
    EXPECT_FALSE(net.isClockTrusted());
    for (const int offset : {3600, 3601, -3600, -3601}) {
        // The limit of 3600 s counts as within the hour in both directions. The server's time is
        // stored even when the clock isn't trusted.
        EXPECT_EQ(trustsAfter(net, 200, timeAnswer(now() + offset)), std::abs(offset) == 3600) << offset;
        EXPECT_EQ(user().GetNetTime(), now() + offset);
        EXPECT_EQ(user().GetLocalTime(), now());
    }
}

TEST_F(CGameNetTest, GarbageChangesNothingAndAFailureOnlyEndsTheTrust) {
    CGameNet net;
    ASSERT_TRUE(trustsAfter(net, 200, timeAnswer(now())));
    for (const char* garbage : {"", "<html>", "[1]", R"({"data":1.5})", R"({"data":"1000"})"}) {
        EXPECT_TRUE(trustsAfter(net, 200, garbage)) << garbage;
    }
    // The body is a valid time, but the status is 500: trust ends, and the stored time stays at
    // now() without the 5 s.
    EXPECT_FALSE(trustsAfter(net, 500, timeAnswer(now() + 5)));
    EXPECT_EQ(user().GetNetTime(), now());
}

TEST_F(CGameNetTest, AnAnswerAfterTheCheckerHasGoneIsDropped) {
    server().reply(timeAnswer(now()));
    CGameNet net;
    net.onExit();
    net.AwakeNet();
    // One request has reached the server, yet its time isn't stored: -1 is what the user data
    // holds before an answer.
    exchange();
    EXPECT_EQ(user().GetNetTime(), -1);
}

TEST_F(CGameNetTest, OnlyASuccessfulAdConfigurationIsStored) {
    deployment().iosConfigServer = server().url() + "/";
    HTTPManager http;
    for (const auto& [status, body] : {std::pair{200, "1,2,3,4"}, {500, "Sorry"}}) {
        server().reply(body, status);
        http.getIOSConfig();
        EXPECT_EQ(exchange().target, "/ios_conf");
        EXPECT_EQ(engine::store().getString("IOSADCONFIG"), "1,2,3,4");
    }
}

TEST_F(CGameNetTest, TheStatusLineOfTheLogIsCutAt63Characters) {
    std::vector<std::string> lines;
    engine::log::setSink([&lines](engine::log::Level, const std::string& line) { lines.push_back(line); });
    HTTPManager http;
    http.sendGetRequest(server().url() + "/time", std::string(60, 't'));
    exchange();
    // The sink refers to the local vector, so it is removed before that goes out of scope.
    engine::log::setSink({});

    const std::string status = "HTTP Status Code:200 , tag = " + std::string(60, 't');
    // The text before the tag has 29 characters, so 34 of the 60 letters fit. The "response code:"
    // in front isn't counted, and the line checked next keeps the whole tag.
    EXPECT_THAT(lines, ::testing::Contains("response code:" + status.substr(0, 63)));
    EXPECT_THAT(lines, ::testing::Contains(std::string(60, 't') + " compeled"));
}

} // namespace
} // namespace melorune
