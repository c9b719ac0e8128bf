#pragma once

#include "services/online/HTTPManager.h"

namespace melorune {

/// Asks the time server whether the device clock can be trusted, and stores both clocks for the song sale.
class CNetLockInTime : public HTTPManagerDelegate {
public:
    CNetLockInTime();

    /// Sends one query.
    void LockinTime();
    /// True while the last answer found the device within an hour of the server.
    bool IsLockinTime() const { return m_lockedIn; }

    void onHttpManagerRequestCompleted(const engine::HttpResponse& response) override;
    void onHttpManagerACK(const std::string& body) override;

private:
    HTTPManager m_http;
    bool m_lockedIn = false;
};

} // namespace melorune
