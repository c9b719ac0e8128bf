#pragma once

#include "services/online/HttpChannel.h"

#include <string>

namespace melorune {

/// Hears of every answer to an `HTTPManager`: first the whole response, then its body.
class HTTPManagerDelegate {
public:
    virtual ~HTTPManagerDelegate() = default;

    virtual void onHttpManagerRequestCompleted(const engine::HttpResponse& response) = 0;
    virtual void onHttpManagerACK(const std::string& body) = 0;
};

/// Sends tagged requests and hands the answers to a delegate, for as long as it lives itself.
class HTTPManager {
public:
    HTTPManagerDelegate* getHttpDelegate() const { return m_delegate; }
    void setHttpDelegate(HTTPManagerDelegate* delegate) { m_delegate = delegate; }

    void sendGetRequest(std::string url, std::string tag);
    /// Fetches the iOS ad configuration into the store; the delegate is not told.
    void getIOSConfig();
    /// Posts a form with one parameter to the deployment's test address.
    void getFormData(const std::string& text);
    /// Saves the body under that name in the writable folder.
    static bool writeFileFromRequest(const engine::HttpResponse& response, const std::string& name);

private:
    void send(engine::HttpRequest request);
    void onHttpRequestCompleted(const engine::HttpResponse& response);

    HTTPManagerDelegate* m_delegate = nullptr;
    HttpChannel m_channel;
};

} // namespace melorune
