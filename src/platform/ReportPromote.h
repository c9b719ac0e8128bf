#pragma once

namespace engine {
struct HttpResponse;
}

namespace melorune {

/// Lets a promotion partner count this installation, and remembers that the report arrived.
class ReportPromote {
public:
    /// Sends one request; nothing retries it.
    static void report();

private:
    static void onReportCompleted(const engine::HttpResponse& response);
};

} // namespace melorune
