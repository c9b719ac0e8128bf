#include "sound/PlayerThread.h"

#include "engine/audio/AudioPlayer.h"

namespace melorune {

void PlayerThread::play(const std::string& samplePath, float gain) {
    if (!engine::audio().device().isOpen()) {
        // Silence takes no time, and without the thread a hand-stepped game stays repeatable.
        engine::audio().playEffect(samplePath, gain);
        return;
    }
    startPlayerThread();
    const std::scoped_lock lock(m_mutex);
    if (m_pending < kSlots) {
        m_ring[(m_readIndex + m_pending++) % kSlots] = {samplePath, gain};
        m_requested.notify_one();
    }
}

void PlayerThread::startPlayerThread() {
    if (!m_worker.joinable()) {
        m_worker = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }
}

void PlayerThread::run(const std::stop_token& stop) {
    while (const std::optional<Request> request = waitForRequest(stop)) {
        engine::audio().playEffect(request->samplePath, request->gain);
    }
}

std::optional<PlayerThread::Request> PlayerThread::waitForRequest(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    m_requested.wait(lock, stop, [this] { return m_pending > 0; });
    if (stop.stop_requested()) {
        return std::nullopt;
    }
    Request request = std::move(m_ring[m_readIndex]);
    m_readIndex = (m_readIndex + 1) % kSlots;
    --m_pending;
    return request;
}

} // namespace melorune
