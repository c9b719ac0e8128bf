#include "analytics/library/InnerQueue.h"

#include "analytics/library/KVexloHelper.h"
#include "core/Deployment.h"

#include <algorithm>
#include <utility>

namespace melorune {

InnerQueue::InnerQueue() = default;

InnerQueue::~InnerQueue() {
    stop();
}

void InnerQueue::push(std::unique_ptr<KVexloHelper> task) {
    std::unique_lock lock(m_mutex);
    if (m_exiting) {
        lock.unlock();
        task->writeCache();
        return;
    }
    m_tasks.push_back(std::move(task));
    if (!m_worker.joinable()) {
        m_worker = std::thread(&InnerQueue::run, this);
    }
    lock.unlock();
    m_wake.notify_one();
}

void InnerQueue::stop() {
    {
        const std::scoped_lock lock(m_mutex);
        m_exiting = true;
    }
    m_wake.notify_one();
    if (m_worker.joinable()) {
        m_worker.join();
    }
}

void InnerQueue::run() {
    while (
        cacheNextBatch(m_uploads.empty() ? std::nullopt : std::optional(std::chrono::steady_clock::now()))) {
        const auto task = std::move(m_uploads.front());
        m_uploads.pop_front();
        task->reportNow([this] { return pauseAfterPacket(); });
    }
}

// Waits for tasks, without a time for as long as it takes, and caches those that came. False on exit.
bool InnerQueue::cacheNextBatch(std::optional<TimePoint> waitUntil) {
    std::unique_lock lock(m_mutex);
    const auto hasNews = [this] { return m_exiting || !m_tasks.empty(); };
    if (waitUntil) {
        m_wake.wait_until(lock, *waitUntil, hasNews);
    } else {
        m_wake.wait(lock, hasNews);
    }
    Tasks batch = std::exchange(m_tasks, {});
    const bool exiting = m_exiting;
    lock.unlock();

    for (auto& task : batch) {
        task->writeCache();
        if (std::ranges::find(m_uploads, task->tableName(), &KVexloHelper::tableName) == m_uploads.end()) {
            m_uploads.push_back(std::move(task));
        }
    }
    return !exiting;
}

bool InnerQueue::pauseAfterPacket() {
    const TimePoint end =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(deployment().analyticsPacketPauseMs);
    while (cacheNextBatch(end)) {
        if (std::chrono::steady_clock::now() >= end) {
            return true;
        }
    }
    return false;
}

} // namespace melorune
