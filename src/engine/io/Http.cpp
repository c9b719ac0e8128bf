/*
 * Runs HTTP requests through one libcurl multi handle on a worker thread. Each accepted request
 * moves from the waiting queue to the running map and on to the finished queue, from which
 * `deliver` takes it on the caller's thread. The mutex guards both queues, the default time-outs
 * and the count of unfinished requests; the running map belongs to the worker and needs no lock. A
 * wake-up cuts the worker's poll short when a request is added or the client is destroyed.
 */
#include "engine/io/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

constexpr int kIdleWaitMilliseconds = 60'000;
constexpr long kMaxRedirects = 5;
constexpr std::size_t kMaxBodyBytes = std::size_t{16} << 20;

struct Cleaner {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

/// One request from its sending to its delivery.
struct Exchange {
    HttpRequest request;
    Http::Callback onResponse;
    HttpResponse response;
    std::unique_ptr<curl_slist, Cleaner> headers;
    std::unique_ptr<CURL, Cleaner> easy;
};

using Exchanges = std::vector<std::unique_ptr<Exchange>>;

bool isWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    // Returning less than `count` makes libcurl fail the transfer, which is how a large body is
    // refused. Exactly 16 MiB (16,777,216 bytes) still passes; one byte more does not.
    if (body.size() + count > kMaxBodyBytes) {
        return 0;
    }
    body.append(bytes, count);
    return count;
}

// Gives libcurl pointers to the header list, the request body and the response body, all inside
// the exchange. The exchange must therefore keep its address until the handle is gone; the queues
// and the map move only the `unique_ptr`, never the exchange itself.
void prepare(Exchange& exchange) {
    const HttpRequest& request = exchange.request;
    // An empty "Expect" stops libcurl from pausing before it sends a large body.
    exchange.headers.reset(curl_slist_append(nullptr, "Expect:"));
    for (const std::string& header : request.headers) {
        // The list already has an element, so appending leaves its head in place and the returned
        // pointer is not needed.
        curl_slist_append(exchange.headers.get(), header.c_str());
    }

    exchange.easy.reset(curl_easy_init());
    CURL* const easy = exchange.easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that starts on https may not be redirected to plain http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     request.url.starts_with("https") ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Signals would act on the whole process, which does not suit a transfer that runs on a worker
    // thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise the exit would wait for a name lookup that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // `Worker::add` has filled in the time-outs by now, so the optional holds a value.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.timeouts->connect.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeouts->read.count()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, exchange.headers.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &exchange.response.body);
    if (request.method == HttpMethod::Post) {
        // The explicit size lets the body contain zero bytes. Setting `CURLOPT_POSTFIELDS` also
        // turns the request into a POST, and libcurl reads the body in place without copying it.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }
}

// Any complete answer counts as a success here, so a 404 keeps its status and body. A failed
// transfer leaves the status at 0 and drops the part of the body that had arrived.
void conclude(Exchange& exchange, CURLcode result) {
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(exchange.easy.get(), CURLINFO_RESPONSE_CODE, &status);
        exchange.response.status = static_cast<int>(status);
    } else {
        exchange.response.error = curl_easy_strerror(result);
        exchange.response.body.clear();
    }
    exchange.easy.reset();
}

} // namespace

/// The queues, and the thread that drives libcurl. The thread starts with the first request that has an
/// address.
class Http::Worker {
public:
    ~Worker() {
        // The multi handle is made together with the thread, so without a thread there is nothing
        // to release. The wake-up spares a wait of up to a minute in the poll, and the handle is
        // cleaned up only after the join because the worker uses it until then.
        if (m_thread.joinable()) {
            m_thread.request_stop();
            curl_multi_wakeup(m_multi);
            m_thread.join();
            curl_multi_cleanup(m_multi);
            curl_global_cleanup();
        }
    }

    void add(std::unique_ptr<Exchange> exchange) {
        const std::scoped_lock lock(m_mutex);
        // A refused address goes straight to the finished queue and is never counted as
        // unfinished, so its callback still runs in `deliver`.
        if (!isWebAddress(exchange->request.url)) {
            exchange->response.error = "No web address is set";
            m_finished.push_back(std::move(exchange));
            return;
        }
        // The lock keeps two senders from both starting a thread. The multi handle must exist
        // before the thread does, since `run` reads it without locking.
        if (!m_thread.joinable()) {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            m_multi = curl_multi_init();
            m_thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
        }
        // The defaults are fixed at sending, so a later `setTimeouts` does not touch requests
        // already queued.
        exchange->request.timeouts = exchange->request.timeouts.value_or(m_timeouts);
        m_waiting.push_back(std::move(exchange));
        ++m_unfinishedCount;
        curl_multi_wakeup(m_multi);
    }

    Exchanges takeFinished() {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_finished, {});
    }

    bool waitUntilIdle(std::chrono::milliseconds limit) {
        std::unique_lock lock(m_mutex);
        const auto isIdle = [this] { return m_unfinishedCount == 0; };
        return m_oneFinished.wait_for(lock, limit, isIdle);
    }

    void setTimeouts(HttpTimeouts timeouts) {
        const std::scoped_lock lock(m_mutex);
        m_timeouts = timeouts;
    }

    HttpTimeouts timeouts() {
        const std::scoped_lock lock(m_mutex);
        return m_timeouts;
    }

private:
    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            startWaiting();
            int count = 0;
            curl_multi_perform(m_multi, &count);
            while (const CURLMsg* const message = curl_multi_info_read(m_multi, &count)) {
                // Removing the handle invalidates the message, so `finish` gets its own copies of
                // both fields.
                finish(message->easy_handle, message->data.result);
            }
            // A wake-up sent before the poll begins makes it return at once, so a request added
            // since `startWaiting` is not left lying.
            curl_multi_poll(m_multi, nullptr, 0, kIdleWaitMilliseconds, nullptr);
        }
        for (const auto& [easy, exchange] : m_running) {
            // A handle has to leave the multi handle before it is freed. These exchanges never
            // reach the finished queue, so their callbacks do not run.
            curl_multi_remove_handle(m_multi, easy);
            exchange->easy.reset();
        }
    }

    void startWaiting() {
        std::unique_lock lock(m_mutex);
        // The queue is taken under the lock and prepared outside it, so senders are not held up by
        // the setup.
        Exchanges starting = std::exchange(m_waiting, {});
        lock.unlock();
        for (std::unique_ptr<Exchange>& exchange : starting) {
            prepare(*exchange);
            CURL* const easy = exchange->easy.get();
            curl_multi_add_handle(m_multi, easy);
            m_running.emplace(easy, std::move(exchange));
        }
    }

    void finish(CURL* easy, CURLcode result) {
        std::unique_ptr<Exchange> exchange = std::move(m_running.extract(easy).mapped());
        curl_multi_remove_handle(m_multi, easy);
        conclude(*exchange, result);

        // The response is complete before the lock is taken, and the queue and the count change
        // together. Whoever sees a count of zero will therefore find every response in the
        // finished queue.
        const std::scoped_lock lock(m_mutex);
        m_finished.push_back(std::move(exchange));
        --m_unfinishedCount;
        m_oneFinished.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_oneFinished;
    HttpTimeouts m_timeouts;
    Exchanges m_waiting;
    Exchanges m_finished;
    int m_unfinishedCount = 0;

    /// The worker thread's own.
    std::map<CURL*, std::unique_ptr<Exchange>> m_running;
    CURLM* m_multi = nullptr;
    std::jthread m_thread;
};

Http::Http() : m_worker(std::make_unique<Worker>()) {}

Http::~Http() = default;

void Http::send(HttpRequest request, Callback onResponse) {
    auto exchange = std::make_unique<Exchange>();
    // The tag is copied first, because the next line moves the request away.
    exchange->response.tag = request.tag;
    exchange->request = std::move(request);
    exchange->onResponse = std::move(onResponse);
    m_worker->add(std::move(exchange));
}

void Http::deliver() {
    // The finished queue is taken whole and the lock released before a callback runs, so a
    // callback may send again. What finishes meanwhile waits for the next `deliver`.
    for (const std::unique_ptr<Exchange>& exchange : m_worker->takeFinished()) {
        if (exchange->onResponse) {
            exchange->onResponse(exchange->response);
        }
    }
}

void Http::setTimeouts(HttpTimeouts timeouts) {
    m_worker->setTimeouts(timeouts);
}

HttpTimeouts Http::timeouts() const {
    return m_worker->timeouts();
}

bool Http::waitUntilIdle(std::chrono::milliseconds limit) {
    return m_worker->waitUntilIdle(limit);
}

} // namespace engine
