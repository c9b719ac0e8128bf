/*
 * Runs an httplib server on a thread of its own and passes each GET or POST to State::serve, which
 * records the request, waits while the server hangs, and answers through the current handler. The
 * test's thread and the server's threads meet in State: its mutex guards the handler, the hang
 * flag and the recorded requests, and one condition variable announces both a new request and the
 * end of a hang.
 */
#include "rig/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace melorune {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr long kCertificateSeconds = 3600;

// The certificate names itself as issuer and is signed with its own key, so a client that verifies
// the chain refuses it unless it was told to accept it.
std::unique_ptr<httplib::Server> makeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* const name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1,
                               -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kCertificateSeconds);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

struct LoopbackServer::State {
    void serve(const httplib::Request& incoming, httplib::Response& outgoing) {
        const Request request{incoming.method,
                              incoming.path,
                              incoming.target,
                              {incoming.params.begin(), incoming.params.end()},
                              {incoming.headers.begin(), incoming.headers.end()},
                              incoming.body};
        // The request is recorded before the wait, so waitForRequests sees it even while hang()
        // holds back its answer.
        std::unique_lock lock(mutex);
        requests.push_back(request);
        changed.notify_all();
        changed.wait(lock, [this] { return !hangs; });
        // The handler is copied under the lock and run without it. It may then call back into this
        // server, for example to change the reply, without a deadlock.
        const Handler answer = handler;
        lock.unlock();

        const Reply reply = answer(request);
        outgoing.status = reply.status;
        outgoing.set_content(reply.body, "application/octet-stream");
    }

    Scheme scheme = Scheme::Http;
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable changed;
    Handler handler;
    bool hangs = false;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Scheme scheme) : m_state(std::make_unique<State>()) {
    // Sets a handler before the thread starts, since calling an empty std::function throws.
    reply("");
    m_state->scheme = scheme;
    m_state->server = scheme == Scheme::Http ? std::make_unique<httplib::Server>() : makeSelfSignedServer();
    httplib::Server& server = *m_state->server;
    const httplib::Server::Handler serve = std::bind_front(&State::serve, m_state.get());
    // A connection that is kept open would hold up the server's end.
    server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    // Binding before listening makes the port known to this thread. If binding fails the port
    // isn't positive, and the loop below doesn't wait for a server that can't run.
    m_state->port = server.bind_to_any_port(kHost);
    m_state->thread = std::thread([&server] { server.listen_after_bind(); });
    // The constructor returns once connections are being accepted, so that the destructor's stop()
    // also meets a running server.
    while (m_state->port > 0 && !server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    {
        // Ends a hang first: a request still waiting in serve would keep its thread busy, and the
        // join below would not return.
        const std::scoped_lock lock(m_state->mutex);
        m_state->hangs = false;
    }
    m_state->changed.notify_all();
    m_state->server->stop();
    m_state->thread.join();
}

std::string LoopbackServer::url() const {
    return (m_state->scheme == Scheme::Http ? "http://" : "https://") + hostAndPort();
}

std::string LoopbackServer::hostAndPort() const {
    return std::string(kHost) + ":" + std::to_string(m_state->port);
}

void LoopbackServer::reply(std::string body, int status) {
    handle([reply = Reply{status, std::move(body)}](const Request&) { return reply; });
}

void LoopbackServer::handle(Handler handler) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->handler = std::move(handler);
}

// No notification is needed, because threads wait for the flag to be cleared and not for it to be
// set.
void LoopbackServer::hang() {
    const std::scoped_lock lock(m_state->mutex);
    m_state->hangs = true;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->requests;
}

// The count covers all requests since the server was made, not those since the last call.
bool LoopbackServer::waitForRequests(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(m_state->mutex);
    return m_state->changed.wait_for(lock, limit, [&] { return m_state->requests.size() >= count; });
}

} // namespace melorune
