#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace melorune {

class KVexloHelper;

/// The queue of report tasks and the one worker thread that caches and uploads them. Caching comes first:
/// a task is written as soon as it arrives, also during the pause between two packets.
class InnerQueue {
public:
    InnerQueue();
    ~InnerQueue();

    /// Queues a task; the first one starts the worker. After `stop` the task is cached at once instead.
    void push(std::unique_ptr<KVexloHelper> task);

    /// Joins the worker, which caches what is still queued and sends nothing more.
    void stop();

private:
    using Tasks = std::deque<std::unique_ptr<KVexloHelper>>;
    using TimePoint = std::chrono::steady_clock::time_point;

    void run();
    bool cacheNextBatch(std::optional<TimePoint> waitUntil);
    bool pauseAfterPacket();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    Tasks m_tasks;
    bool m_exiting = false;
    std::thread m_worker;

    /// The worker's own: one cached task for each table that awaits an upload.
    Tasks m_uploads;
};

} // namespace melorune
