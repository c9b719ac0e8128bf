/*
 * Advances the queued cells with each time step, then resets and releases those that report they
 * have played.
 */
#include "sound/KMusicPlayer.h"

namespace melorune {
namespace {

/// Enough that no tap allocates during a run.
constexpr std::size_t kReservedCells = 1000;

} // namespace

KMusicPlayer::KMusicPlayer() {
    m_queue.reserve(kReservedCells);
}

KMusicPlayer::~KMusicPlayer() {
    for (const auto& cell : m_queue) {
        cell->Reset();
    }
}

void KMusicPlayer::AddCell(std::shared_ptr<KMusicCell> cell) {
    m_queue.push_back(std::move(cell));
}

void KMusicPlayer::UpdateTime(float dt) {
    for (auto& cell : m_queue) {
        if (cell->Play(dt, m_bpm)) {
            cell->Reset();
            // The slot is only emptied here and erased after the loop, because erasing now would
            // invalidate the iteration.
            cell = nullptr;
        }
    }
    std::erase(m_queue, nullptr);
}

} // namespace melorune
