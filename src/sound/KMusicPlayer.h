#pragma once

#include "sound/notation/KMusicCell.h"

namespace melorune {

/// The queue of cells that are about to sound during a run; each sounds itself when its time comes.
class KMusicPlayer {
public:
    KMusicPlayer();
    KMusicPlayer(const KMusicPlayer&) = delete;
    KMusicPlayer& operator=(const KMusicPlayer&) = delete;
    /// Resets the cells still queued, which the next run uses again.
    ~KMusicPlayer();

    int bpm() const { return m_bpm; }
    void setBpm(int bpm) { m_bpm = bpm; }

    void AddCell(std::shared_ptr<KMusicCell> cell);
    /// Advances the queue by `dt` seconds and drops the cells that have played.
    void UpdateTime(float dt);
    bool isIdle() const { return m_queue.empty(); }

private:
    int m_bpm = 0;
    MusicCells m_queue;
};

} // namespace melorune
