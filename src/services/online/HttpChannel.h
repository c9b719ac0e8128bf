#pragma once

#include "engine/io/Http.h"

#include <memory>
#include <string>
#include <string_view>

namespace melorune {

/// Sends requests for its owner, and drops the answers that arrive after the owner has gone. Main thread
/// only.
class HttpChannel {
public:
    HttpChannel() = default;
    HttpChannel(const HttpChannel&) = delete;
    HttpChannel& operator=(const HttpChannel&) = delete;

    /// A request without an address is not sent, and never answered.
    void send(engine::HttpRequest request, engine::Http::Callback onResponse = {});

private:
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

/// The address of `path` on a server of the deployment ("host", "host:port" or "scheme://host"; plain HTTP
/// unless it says otherwise). Empty when no server is set.
std::string serverUrl(std::string_view server, std::string_view path);

} // namespace melorune
