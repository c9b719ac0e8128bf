#include "services/plugins/CWorldRankPlugin.h"

#include "engine/io/Text.h"
#include "services/OnlineTest.h"
#include "services/plugins/CPluginManager.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace melorune {
namespace {

using namespace std::string_literals;

const std::string kRefusingAddress = "127.0.0.1:1";
constexpr const char* kRanks = R"({"mode_info":[3,{"mode":901,"players":40,"correct":"x","first":"11.5",)"
                               R"("sections":"1,2,,3,many,4,5,6,7,8,9,10,11,12,"}]})";

std::string hmacSha1Base64(const std::string& key, const std::string& text) {
    const std::vector<unsigned char> bytes(text.begin(), text.end());
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), bytes.data(), bytes.size(), digest.data(),
         &size);
    std::array<unsigned char, 2 * EVP_MAX_MD_SIZE> encoded{};
    return {encoded.begin(),
            encoded.begin() + EVP_EncodeBlock(encoded.data(), digest.data(), static_cast<int>(size))};
}

/// What a rank server computes from the decoded query of a break report.
std::string expectedSignature(const LoopbackServer::Request& request, const std::string& key) {
    std::string base = "GET&%2Fbreak&";
    std::string pairs;
    for (const auto& [name, value] : request.parameters) {
        if (!pairs.empty()) {
            pairs += '&';
        }
        pairs.append(name).append(1, '=').append(value);
    }
    for (const unsigned char byte : pairs) {
        const bool plain = std::isalnum(byte) != 0 || byte == '-' || byte == '.' || byte == '_';
        base += plain ? std::string(1, static_cast<char>(byte)) : engine::format("%%%02X", byte);
    }
    return hmacSha1Base64(key + "&", base);
}

class CWorldRankPluginTest : public OnlineTest {
protected:
    CWorldRankPluginTest() {
        deployment().worldRankServer = server().hostAndPort();
        java().answer("getVersionCode", "17"s);
        java().answer("getMcc", "234"s);
        java().answer("getMnc", "15"s);
        java().answer("getLanguageCode", "en"s);
        java().answer("getUUID", "ab-12"s);
    }

    static CWorldRankPlugin& ranks() { return plugin<CWorldRankPlugin>(); }
};

TEST_F(CWorldRankPluginTest, SendsItsQueriesByteForByte) {
    ranks().httpGetRankData();
    EXPECT_EQ(exchange().target, "/get_players?ver=17&mcc=234&lan=en&country=15");
    ranks().httpReportBegin(901);
    EXPECT_EQ(exchange().target, "/enter?aid=ab-12&mode=901&ver=17&mcc=234&lan=en&country=15");
    ranks().httpReportEnd(902);
    EXPECT_EQ(exchange().target, "/leave?aid=ab-12&mode=902&ver=17&mcc=234&lan=en&country=15");

    ranks().httpReportBreak(901, 12.0f, 0, 340);
    auto report = exchange();
    EXPECT_EQ(report.method, "GET");
    EXPECT_EQ(report.target, "/break?ver=17&score=12&sver=2&xaid=ab-12&mode=901&code=&times=340");
    EXPECT_EQ(report.headers["sig-validation"], expectedSignature(report, "q4mzt1wk8hx3pn6vjr2c"));
}

TEST_F(CWorldRankPluginTest, AnOddUserIdIsEncodedInTheAddressAndSignedRaw) {
    deployment().worldRankSigningKey = "another";
    java().answer("getUUID", "a b&mode=1~\xC3\xA9\r\n"s);
    ranks().httpReportBreak(902, 3.1415927f, 2, 9);

    auto report = exchange();
    EXPECT_EQ(
        report.target,
        "/break?ver=17&score=3.14159&sver=2&xaid=a%20b%26mode%3D1~%C3%A9%0D%0A&mode=902&code=2&times=9");
    EXPECT_EQ(report.headers["sig-validation"], expectedSignature(report, "another"));
}

TEST_F(CWorldRankPluginTest, ThePercentileRunsThroughTheBands) {
    for (const auto& [speed, percent] :
         {std::pair{0.0f, 0}, {-1.0f, 0}, {1.0f, 4}, {2.235f, 10}, {3.0f, 16}, {9.999f, 100}, {50.0f, 100}}) {
        EXPECT_EQ(ranks().getRankPercent(901, speed), percent) << speed;
    }
    EXPECT_EQ(ranks().getRankPercent(903, 5), 20);
}

TEST_F(CWorldRankPluginTest, GoodRanksAreKeptThroughBadAnswersAndRestarts) {
    for (const auto& [status, body] : {std::pair<int, std::string>{200, kRanks},
                                       {200, ""},
                                       {200, "<html>"},
                                       {200, R"({"mode_info":{}})"},
                                       {200, std::string(500'000, '[')},
                                       {500, R"({"mode_info":[]})"}}) {
        server().reply(body, status);
        ranks().httpGetRankData();
        exchange();
        EXPECT_EQ(ranks().getModleByMode(901).players, 40);
    }
    deployment().worldRankServer.clear();
    relaunch();

    const RankModle model = ranks().getModleByMode(901);
    EXPECT_EQ(model.first, "11.5");
    EXPECT_EQ(model.correct, 0);
    EXPECT_EQ(model.sections.size(), 12U);
    EXPECT_EQ(ranks().getRankPercent(901, 11.5f), 100);
    EXPECT_EQ(ranks().getModleByMode(902).mode, 0);
}

TEST_F(CWorldRankPluginTest, AFailedBreakIsMarkedForRetryUntilOneIsDelivered) {
    user().setHallEnter(901, true);
    for (const std::string& address : {kRefusingAddress, server().hostAndPort()}) {
        deployment().worldRankServer = address;
        server().reply("", 500);
        ranks().httpReportBreak(901, 5, 1, 10);
        finishRequests();
        EXPECT_FALSE(user().getReporterHigher(901)) << address;
        EXPECT_TRUE(user().getReporterHigher(902));
        EXPECT_TRUE(user().getHallEnter(901));

        deployment().worldRankServer = server().hostAndPort();
        server().reply("");
        ranks().httpReportBreak(901, 5, 1, 10);
        finishRequests();
        EXPECT_TRUE(user().getReporterHigher(901));
    }
}

TEST_F(CWorldRankPluginTest, WithoutAnAddressNothingIsSentOrMarked) {
    deployment().worldRankServer.clear();
    ranks().httpGetRankData();
    ranks().httpReportBreak(901, 5, 1, 10);
    EXPECT_EQ(newRequests(), 0U);
    EXPECT_TRUE(user().getReporterHigher(901));
}

TEST_F(CWorldRankPluginTest, TheGameGoesOnAndQuitsWhileTheServerHangs) {
    server().hang();
    ranks().httpReportBreak(901, 5, 1, 10);
    ASSERT_TRUE(server().waitForRequests(1));
    step(10);
    user().SetCurCoin(7);
    EXPECT_FALSE(engine::http().waitUntilIdle({}));

    relaunch();
    EXPECT_EQ(user().GetCurCoin(), 7);
    EXPECT_EQ(ranks().getRankPercent(901, 3), 16);
}

TEST_F(CWorldRankPluginTest, AnAnswerAfterThePluginHasGoneIsDropped) {
    server().reply(kRanks);
    ranks().httpGetRankData();
    CPluginManager::deleteInstance();
    exchange();
    EXPECT_NE(user().GetWorldRankData(), kRanks);
}

} // namespace
} // namespace melorune
