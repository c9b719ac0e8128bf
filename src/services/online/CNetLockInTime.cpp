/*
 * Fetches the server's time as JSON and compares it with the game's own clock. `HTTPManager`
 * reports each answer here twice: first as a response, where a failure withdraws the trust, then
 * as a body, where a valid time decides it anew.
 */
#include "services/online/CNetLockInTime.h"

#include "core/Deployment.h"
#include "core/Json.h"
#include "core/Xtime.h"
#include "data/player/CUserData.h"

#include <cstdlib>

namespace melorune {
namespace {

constexpr int kToleranceSeconds = 3600;
constexpr int kMillisecondsPerSecond = 1000;

} // namespace

CNetLockInTime::CNetLockInTime() {
    m_http.setHttpDelegate(this);
}

void CNetLockInTime::LockinTime() {
    m_http.sendGetRequest(serverUrl(deployment().timeServer, "/time"), "Ads");
}

void CNetLockInTime::onHttpManagerRequestCompleted(const engine::HttpResponse& response) {
    if (!response.succeeded()) {
        m_lockedIn = false;
    }
}

void CNetLockInTime::onHttpManagerACK(const std::string& body) {
    const json::Document answer = json::parse(body);
    const json::Value& milliseconds = json::member(answer, "data");
    if (!milliseconds.IsInt64()) {
        // Without a whole number in the answer, the stored clocks and the current verdict stay as
        // they are.
        return;
    }
    const std::int64_t serverTime = milliseconds.GetInt64() / kMillisecondsPerSecond;
    const std::int64_t localTime = Xtime::GetGameSecond();
    CUserData::instance().SetNetTime(serverTime);
    CUserData::instance().SetLocalTime(localTime);
    // The device may be off in either direction: 3600 seconds still pass, 3601 do not.
    m_lockedIn = std::abs(localTime - serverTime) <= kToleranceSeconds;
}

} // namespace melorune
