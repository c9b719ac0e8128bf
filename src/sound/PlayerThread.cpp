#include "sound/PlayerThread.h"

#include "engine/audio/AudioPlayer.h"

#include <utility>

namespace melorune {
namespace {

// The worker is started as the library loads, so that the first refused note finds it waiting.
const PlayerThread& startPlayerThread = PlayerThread::instance();

} // namespace

PlayerThread& PlayerThread::instance() {
    static PlayerThread thread;
    return thread;
}

PlayerThread::PlayerThread() : m_worker([this](const std::stop_token& stop) { run(stop); }) {}

void PlayerThread::play(const std::string& samplePath, float gain) {
    {
        const std::scoped_lock lock(m_mutex);
        if (m_pending == kSlots) {
            return;
        }
        m_ring[(m_readIndex + m_pending++) % kSlots] = {samplePath, gain};
    }
    // Woken after the lock is let go, the worker does not have to wait for it again.
    m_requested.notify_one();
}

void PlayerThread::waitUntilPlayed() {
    std::unique_lock lock(m_mutex);
    m_played.wait(lock, [this] { return m_pending == 0 && !m_playing; });
}

void PlayerThread::stop() {
    std::unique_lock lock(m_mutex);
    m_pending = 0;
    m_played.notify_all();
    m_played.wait(lock, [this] { return !m_playing; });
}

void PlayerThread::run(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (m_requested.wait(lock, stop, [this] { return m_pending > 0; })) {
        const Request request = std::exchange(m_ring[m_readIndex], {});
        m_readIndex = (m_readIndex + 1) % kSlots;
        --m_pending;
        m_playing = true;
        lock.unlock();
        engine::audio().playEffect(request.samplePath, request.gain);
        lock.lock();
        m_playing = false;
        m_played.notify_all();
    }
}

} // namespace melorune
