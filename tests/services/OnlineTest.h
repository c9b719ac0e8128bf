#pragma once

#include "core/Deployment.h"
#include "rig/LoopbackServer.h"
#include "services/ServicesTest.h"

namespace melorune {

/// The services beside a real HTTP server.
class OnlineTest : public ServicesTest {
protected:
    LoopbackServer& server() { return m_server; }

    /// Completes the requests under way, and counts those that the server has seen since the last call.
    std::size_t newRequests() {
        finishRequests();
        const std::size_t total = m_server.requests().size();
        return total - std::exchange(m_requestsSeen, total);
    }

    /// Completes the one request that is under way, and returns it as the server saw it.
    LoopbackServer::Request exchange() {
        const std::size_t count = newRequests();
        EXPECT_EQ(count, 1U);
        return count > 0 ? m_server.requests().back() : LoopbackServer::Request();
    }

private:
    LoopbackServer m_server;
    std::size_t m_requestsSeen = 0;
};

} // namespace melorune
