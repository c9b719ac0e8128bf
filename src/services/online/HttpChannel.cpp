/*
 * Wraps each callback so that it runs only while the channel exists, then hands the request to the
 * engine's HTTP client. `serverUrl()` builds the addresses, and its empty result for an unset
 * server makes `send()` do nothing.
 */
#include "services/online/HttpChannel.h"

#include <utility>

namespace melorune {

void HttpChannel::send(engine::HttpRequest request, engine::Http::Callback onResponse) {
    if (request.url.empty()) {
        return;
    }
    // Holds only a weak pointer, which expires with the channel's `m_alive`; a shared one would
    // keep the flag alive itself.
    auto whileAlive = [alive = std::weak_ptr(m_alive),
                       onResponse = std::move(onResponse)](const engine::HttpResponse& response) {
        if (onResponse && !alive.expired()) {
            onResponse(response);
        }
    };
    engine::http().send(std::move(request), std::move(whileAlive));
}

std::string serverUrl(std::string_view server, std::string_view path) {
    if (server.ends_with('/')) {
        // Paths bring their own slash: "host/" and "/time" would otherwise meet as "host//time".
        server.remove_suffix(1);
    }
    if (server.empty()) {
        return {};
    }
    const bool hasScheme = server.find("://") != std::string_view::npos;
    return std::string(hasScheme ? "" : "http://").append(server).append(path);
}

} // namespace melorune
