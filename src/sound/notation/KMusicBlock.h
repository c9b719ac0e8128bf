#pragma once

#include "sound/notation/KMusicCell.h"
#include "sound/notation/KMusicMark.h"

#include <optional>
#include <vector>

namespace melorune {

class KMusicPlayer;

/// The notes of one tile. Times are in units of 1/32 beat.
class KMusicBlock {
public:
    /// The index that plays all cells, each at its own time.
    static constexpr int kAllCells = -1;

    explicit KMusicBlock(std::optional<MarkKind> mark = std::nullopt) : m_mark(mark) {}

    /// The kind of the mark that made this block; an ordinary block has none.
    std::optional<MarkKind> mark() const { return m_mark; }
    const MusicCells& cells() const { return m_cells; }
    const MusicCells& accompanyCells() const { return m_accompanyCells; }

    int GetCellCount() const { return static_cast<int>(m_cells.size()); }
    int GetBlockTime() const;
    /// The moments at which the accompaniment sounds or, without one, at which the cells start.
    std::vector<int> GetAccompanyDelayTimes() const;
    int GetAccompanyCount() const;
    /// Whether the block has cells and sounds nothing.
    bool CheckStopMark() const;

    /// Queues the cell at `index` to sound at once, or `kAllCells`. Any other index does nothing.
    void Play(KMusicPlayer& player, int index);
    void PlayWithGain(KMusicPlayer& player, int index, float gain);
    /// Queues the accompaniment of the delay point at `index` to sound at once, or `kAllCells`.
    void PlayAccompany(KMusicPlayer& player, int index);
    void PlayAccompanyWithGain(KMusicPlayer& player, int index, float gain);

    void AddCell(std::shared_ptr<KMusicCell> cell);
    /// Takes over accompaniment cells whose delays count from `base`.
    void AddAccompanyCell(const MusicCells& cells, int base);
    void SetBlockID(int id);

private:
    void AddAccDelay(int units);
    void queueCells(KMusicPlayer& player, int index, std::optional<float> gain);

    std::optional<MarkKind> m_mark;
    MusicCells m_cells;
    MusicCells m_accompanyCells;
    std::vector<int> m_delayPoints;
};

} // namespace melorune
