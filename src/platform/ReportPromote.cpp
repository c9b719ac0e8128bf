/*
 * Asks the deployment's promotion server for one address that carries the app id, and sets a flag
 * in the user data when a successful answer comes back; a failed request is only logged and leaves
 * the flag as it was.
 */
#include "platform/ReportPromote.h"

#include "core/Deployment.h"
#include "data/player/CUserData.h"
#include "engine/io/Log.h"
#include "services/online/HttpChannel.h"

namespace melorune {

void ReportPromote::report() {
    const std::string url =
        serverUrl(deployment().promotionServer, "/a?a=" + deployment().promotionAppId + "&m=");
    engine::http().send({.url = url}, onReportCompleted);
}

void ReportPromote::onReportCompleted(const engine::HttpResponse& response) {
    if (!response.succeeded()) {
        engine::log::warning("response failed");
        return;
    }
    CUserData::instance().setReportPromote(true);
}

} // namespace melorune
