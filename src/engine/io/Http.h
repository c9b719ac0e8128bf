#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpTimeouts {
    std::chrono::milliseconds connect = std::chrono::seconds(30);
    /// For the whole exchange.
    std::chrono::milliseconds read = std::chrono::seconds(60);
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    /// An http or https address. Anything else, empty text included, fails without touching the network.
    std::string url{};
    /// Lines of the form "Name: value".
    std::vector<std::string> headers{};
    /// Any bytes; sent with a POST only.
    std::string body{};
    /// Comes back in the response.
    std::string tag{};
    /// In place of the client's own.
    std::optional<HttpTimeouts> timeouts{};
};

struct HttpResponse {
    std::string tag{};
    /// 0 when no complete answer came.
    int status = 0;
    std::string body{};
    /// Why no complete answer came.
    std::string error{};

    bool succeeded() const { return status >= 200 && status < 300; }
};

/// The HTTP client. Requests run side by side on one worker thread, and certificates are verified. Destroying
/// the client abandons whatever is under way at once; those callbacks are never called.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    Http();
    ~Http();

    /// Returns at once, on any thread. The callback runs in a later `deliver`, also for a failure.
    void send(HttpRequest request, Callback onResponse = {});

    /// Runs the callbacks of the finished requests. The director calls it on the main thread at every step.
    void deliver();

    /// Sets the time-outs of all later requests that bring none of their own.
    void setTimeouts(HttpTimeouts timeouts);
    HttpTimeouts timeouts() const;

    /// Blocks until every request has finished and awaits `deliver`; false if `limit` ran out first. For code
    /// that steps the clock by hand.
    bool waitUntilIdle(std::chrono::milliseconds limit = std::chrono::seconds(10));

private:
    class Worker;

    std::unique_ptr<Worker> m_worker;
};

/// The client of the living `IoServices`.
Http& http();

} // namespace engine
