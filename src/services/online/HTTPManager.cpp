/*
 * Sends requests through an `HttpChannel` and sorts the answers by tag. Each answer is logged
 * first. The one to the iOS ad configuration then goes into the store, and the others go to the
 * delegate, if one is set. Callers therefore choose the path of an answer by the tag they send.
 */
#include "services/online/HTTPManager.h"

#include "core/Deployment.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Store.h"
#include "engine/io/Text.h"
#include "services/online/CSnsSigCheck.h"

#include <utility>

namespace melorune {
namespace {

/// Both the tag of the request and the key of its answer in the store.
constexpr const char* kIosAdConfig = "IOSADCONFIG";

/// The status line of the log is cut to this many characters, however long the tag.
constexpr std::size_t kStatusLineLength = 63;

void logResponse(const engine::HttpResponse& response) {
    const std::string status = engine::format("HTTP Status Code:%ld , tag = %s",
                                              static_cast<long>(response.status), response.tag.c_str());
    engine::log::debug("response code:", status.substr(0, kStatusLineLength));
    if (!response.succeeded()) {
        engine::log::debug("response failed");
        engine::log::debug("error buffer:", response.error);
    }
    // Written for failed requests as well: it marks the end of a request, not its success.
    if (!response.tag.empty()) {
        engine::log::debug(response.tag, " compeled");
    }
}

} // namespace

void HTTPManager::sendGetRequest(std::string url, std::string tag) {
    send({.url = std::move(url), .tag = std::move(tag)});
}

void HTTPManager::getIOSConfig() {
    sendGetRequest(serverUrl(deployment().iosConfigServer, "/ios_conf"), kIosAdConfig);
}

void HTTPManager::getFormData(const std::string& text) {
    // Escaping keeps the text in one parameter: "a&b" is sent as "parameter=a%26b", where a raw
    // "&" would begin a second one.
    const std::string body = "parameter=" + CSnsSigCheck::urlEscape(text);
    engine::log::debug("postData = ", body);
    engine::log::debug("url = ", deployment().formTestUrl);
    send({.method = engine::HttpMethod::Post,
          .url = deployment().formTestUrl,
          .body = body,
          .tag = "getFormData"});
}

bool HTTPManager::writeFileFromRequest(const engine::HttpResponse& response, const std::string& name) {
    return engine::files().write(name, response.body);
}

void HTTPManager::send(engine::HttpRequest request) {
    // Capturing `this` relies on `m_channel` being a member: it goes when the manager does, and
    // from then on it drops the answers.
    m_channel.send(std::move(request),
                   [this](const engine::HttpResponse& response) { onHttpRequestCompleted(response); });
}

// The body of a failed request is an error page, never data.
void HTTPManager::onHttpRequestCompleted(const engine::HttpResponse& response) {
    logResponse(response);
    // The tag alone decides, so a request sent through `sendGetRequest()` with this tag would
    // bypass the delegate too.
    if (response.tag == kIosAdConfig) {
        if (response.succeeded()) {
            // Stored only on success, so a failed fetch leaves the configuration from an earlier
            // one in place.
            engine::store().setString(kIosAdConfig, response.body);
        }
    } else if (m_delegate != nullptr) {
        m_delegate->onHttpManagerRequestCompleted(response);
        // After a failure the delegate still gets this second call, with an empty body.
        // `m_delegate` is read again here, so the first call must leave both the manager and its
        // delegate alive.
        m_delegate->onHttpManagerACK(response.succeeded() ? response.body : std::string());
    }
}

} // namespace melorune
