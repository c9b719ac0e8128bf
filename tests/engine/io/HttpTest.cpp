/*
 * Runs the client against servers on the same machine and checks what it sends, what it reports
 * and how it fails. A request is sent, the client works until idle, and the callback runs when
 * deliver() is called. Most tests go through exchange(), which takes these steps in order for one
 * request.
 */
#include "engine/io/Http.h"

#include "rig/LoopbackServer.h"

#include <gmock/gmock.h>

#include <thread>

namespace melorune {
namespace {

using engine::Http;
using engine::HttpRequest;
using engine::HttpResponse;
using ::testing::HasSubstr;

// Returns the answer to a single request. The callback writes to a local variable, so deliver()
// has to run before the return; without an answer, value() throws.
HttpResponse exchange(Http& client, HttpRequest request) {
    std::optional<HttpResponse> answer;
    client.send(std::move(request), [&answer](const HttpResponse& response) { answer = response; });
    EXPECT_TRUE(client.waitUntilIdle());
    EXPECT_FALSE(answer) << "an answer must wait for its delivery";
    client.deliver();
    return answer.value();
}

TEST(Http, CarriesBytesHeadersAndTheTag) {
    LoopbackServer server;
    server.handle([](const LoopbackServer::Request& request) {
        return LoopbackServer::Reply{200, request.body};
    });
    // The explicit length of 4 keeps the zero byte, at which a plain literal would end.
    const std::string body = std::string("\0\xff\r\n", 4) + std::string(2'000'000, 'x');
    Http client;

    const HttpResponse response = exchange(client, {.method = engine::HttpMethod::Post,
                                                    .url = server.url() + "/c/?a=1",
                                                    .headers = {"Content-Type: application/octet-stream"},
                                                    .body = body,
                                                    .tag = "upload"});

    EXPECT_TRUE(response.succeeded());
    EXPECT_TRUE(response.body == body);
    EXPECT_EQ(response.tag, "upload");
    EXPECT_EQ(server.requests().at(0).target, "/c/?a=1");
    EXPECT_EQ(server.requests().at(0).headers.at("Content-Type"), "application/octet-stream");
}

TEST(Http, AnErrorStatusIsAFailure) {
    LoopbackServer server;
    server.reply("busy", 503);
    Http client;
    const HttpResponse response = exchange(client, {.url = server.url()});
    EXPECT_EQ(response.status, 503);
    EXPECT_FALSE(response.succeeded());
}

TEST(Http, FailsAtOnceWithoutAWebAddress) {
    Http client;
    int failures = 0;
    for (const char* const url : {"", "/enter?id=1", "file:///etc/passwd"}) {
        client.send({.url = url},
                    [&](const HttpResponse& response) { failures += response.succeeded() ? 0 : 1; });
    }
    // There is no wait before this, so the three failures must be ready as soon as send returns.
    client.deliver();
    EXPECT_EQ(failures, 3);
}

TEST(Http, RefusesACertificateThatNobodyVouchesFor) {
    const LoopbackServer server(LoopbackServer::Scheme::SelfSignedHttps);
    Http client;
    EXPECT_THAT(exchange(client, {.url = server.url()}).error, HasSubstr("certificate"));
    // The connection is refused before a request is sent over it.
    EXPECT_TRUE(server.requests().empty());
}

TEST(Http, GivesUpOnASilentServerAfterTheTimeout) {
    LoopbackServer server;
    server.hang();
    Http client;
    client.setTimeouts({.read = std::chrono::milliseconds(50)});
    EXPECT_THAT(exchange(client, {.url = server.url()}).error, HasSubstr("Timeout"));
}

TEST(Http, ASilentServerHoldsUpNeitherOtherRequestsNorTheExit) {
    LoopbackServer silent;
    const LoopbackServer quick;
    silent.hang();
    // Declared after the servers and so destroyed before them: its exit has to succeed while the
    // silent one still hangs.
    Http client;
    // With a day to wait, the test cannot pass merely because the silent request timed out.
    client.setTimeouts({.read = std::chrono::hours(24)});

    // The sending thread ends at once, and its request has to outlive it. Any answer would fail
    // the test.
    std::jthread([&] {
        client.send({.url = silent.url()}, [](const HttpResponse&) { ADD_FAILURE(); });
    }).join();
    // Makes sure that the silent request is under way before the quick one is sent.
    ASSERT_TRUE(silent.waitForRequests(1));
    client.send({.url = quick.url()});
    EXPECT_TRUE(quick.waitForRequests(1));
}

} // namespace
} // namespace melorune
