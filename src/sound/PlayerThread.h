#pragma once

#include <array>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace melorune {

/// Plays the notes that the mixer refused through the effect player, which may have to decode them first,
/// so that the main thread never waits for it. One worker serves the whole process: it starts as the library
/// loads and ends at exit.
class PlayerThread {
public:
    static PlayerThread& instance();

    PlayerThread(const PlayerThread&) = delete;
    PlayerThread& operator=(const PlayerThread&) = delete;

    /// Drops the note when the ring is full.
    void play(const std::string& samplePath, float gain);
    /// Waits until every note handed over so far has been played.
    void waitUntilPlayed();
    /// Drops the notes not yet played and waits for the one being played, so that the effect player may go.
    void stop();

private:
    struct Request {
        std::string samplePath;
        float gain = 1.0f;
    };

    static constexpr std::size_t kSlots = 50;

    PlayerThread();
    ~PlayerThread() = default;

    void run(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_requested;
    std::condition_variable m_played;
    std::array<Request, kSlots> m_ring;
    std::size_t m_readIndex = 0;
    std::size_t m_pending = 0;
    bool m_playing = false;
    /// Last, so that it ends before the ring goes.
    std::jthread m_worker;
};

} // namespace melorune
