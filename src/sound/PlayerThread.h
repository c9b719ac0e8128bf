#pragma once

#include "core/CSingleton.h"

#include <array>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace melorune {

/// Plays the notes that the mixer refused through the effect player, which may have to decode them first,
/// so that the main thread never waits for it.
class PlayerThread : public CSingleton<PlayerThread> {
public:
    /// Drops the note when the ring is full.
    void play(const std::string& samplePath, float gain);
    /// Waits for the worker to end; the next note starts it again.
    void stop() { m_worker = {}; }

private:
    struct Request {
        std::string samplePath;
        float gain = 1.0f;
    };

    static constexpr std::size_t kSlots = 50;

    /// Starts the worker for the first note that needs it; a game without a sound device never has one.
    void startPlayerThread();
    void run(const std::stop_token& stop);
    std::optional<Request> waitForRequest(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_requested;
    std::array<Request, kSlots> m_ring;
    std::size_t m_readIndex = 0;
    std::size_t m_pending = 0;
    std::jthread m_worker;
};

} // namespace melorune
