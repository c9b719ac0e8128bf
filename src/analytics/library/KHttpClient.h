#pragma once

#include "analytics/library/KSingleton.h"

#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace engine {
struct HttpResponse;
}

namespace melorune {

/// Posts packets, and deletes a packet's cache files once the server has accepted it.
class KHttpClient : public KSingleton<KHttpClient> {
public:
    /// Returns at once, on any thread. The tag names the packet's files, joined by "&".
    void Post(const std::string& url, std::string_view packet, const std::string& tag);

    /// Runs on the main thread.
    void onHttpRequestCompleted(const engine::HttpResponse& response);

    /// Whether the file is in a packet that has had no answer yet: sent again, it would be counted twice.
    bool awaitsAnswer(const std::string& name) const;

private:
    mutable std::mutex m_mutex;
    std::set<std::string> m_unanswered;
};

} // namespace melorune
