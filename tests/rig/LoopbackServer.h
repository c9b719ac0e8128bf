#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace melorune {

/// An HTTP server on a free loopback port that records every request. Until told otherwise it answers 200
/// with an empty body.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// The path and the query as they were sent.
        std::string target;
        /// Decoded, from the query and from a form body.
        std::map<std::string, std::string> parameters;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body{};
    };

    /// Runs on one of the server's threads.
    using Handler = std::function<Reply(const Request&)>;

    enum class Scheme { Http, SelfSignedHttps };

    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    /// Such as "http://127.0.0.1:40123".
    std::string url() const;
    /// Such as "127.0.0.1:40123".
    std::string hostAndPort() const;

    void reply(std::string body, int status = 200);
    void handle(Handler handler);
    /// Leaves later requests unanswered for as long as the server lives.
    void hang();

    std::vector<Request> requests() const;
    /// Blocks until `count` requests have come in all; false if `limit` ran out first.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

private:
    struct State;

    std::unique_ptr<State> m_state;
};

} // namespace melorune
