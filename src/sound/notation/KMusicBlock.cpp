/*
 * Holds a tile's melody and accompaniment cells and hands them to the player with their start
 * times. The cells are shared, not copied, so start times, gains and ids are written into the very
 * objects that others hold. Accompaniment is addressed by delay point: a sorted list of distinct
 * moments, each of which may sound several cells.
 */
#include "sound/notation/KMusicBlock.h"

#include "sound/KMusicPlayer.h"

#include <algorithm>

namespace melorune {
namespace {

/// Without a gain the cell keeps the one it had last.
void queue(KMusicPlayer& player, const std::shared_ptr<KMusicCell>& cell, int startTime,
           std::optional<float> gain) {
    cell->SetStartTime(startTime);
    if (gain) {
        cell->setGain(*gain);
    }
    player.AddCell(cell);
}

} // namespace

int KMusicBlock::GetBlockTime() const {
    return totalLength(m_cells);
}

std::vector<int> KMusicBlock::GetAccompanyDelayTimes() const {
    if (!m_delayPoints.empty()) {
        return m_delayPoints;
    }
    std::vector<int> starts;
    int start = 0;
    for (const auto& cell : m_cells) {
        // Lengths of 32, 16 and 16 give the starts 0, 32 and 48. There is one for each cell, which
        // keeps the list as long as `GetAccompanyCount` says.
        starts.push_back(start);
        start += cell->length();
    }
    return starts;
}

int KMusicBlock::GetAccompanyCount() const {
    return m_delayPoints.empty() ? GetCellCount() : static_cast<int>(m_delayPoints.size());
}

bool KMusicBlock::CheckStopMark() const {
    // `all_of` is true for an empty list, hence the first test.
    return !m_cells.empty() && std::ranges::all_of(m_cells, &KMusicCell::IsStopCells);
}

void KMusicBlock::Play(KMusicPlayer& player, int index) {
    queueCells(player, index, std::nullopt);
}

void KMusicBlock::PlayWithGain(KMusicPlayer& player, int index, float gain) {
    queueCells(player, index, gain);
}

void KMusicBlock::queueCells(KMusicPlayer& player, int index, std::optional<float> gain) {
    if (index == kAllCells) {
        int start = 0;
        // No cell is reset on this path; a caller that replays the cells resets them first, as
        // `BuildBackgroundPlayer` does.
        for (const auto& cell : m_cells) {
            queue(player, cell, start, gain);
            start += cell->length();
        }
    } else if (index >= 0 && index < GetCellCount()) {
        m_cells[index]->Reset();
        queue(player, m_cells[index], 0, gain);
    }
}

void KMusicBlock::PlayAccompany(KMusicPlayer& player, int index) {
    PlayAccompanyWithGain(player, index, 1.0f);
}

void KMusicBlock::PlayAccompanyWithGain(KMusicPlayer& player, int index, float gain) {
    // The index counts delay points, not cells: with delays 0, 8 and 8, index 1 queues both cells
    // at 8.
    const bool isPoint = index >= 0 && index < std::ssize(m_delayPoints);
    for (const auto& cell : m_accompanyCells) {
        if (index == kAllCells) {
            queue(player, cell, cell->accompanyDelay(), gain);
        } else if (isPoint && cell->accompanyDelay() == m_delayPoints[index]) {
            cell->Reset();
            queue(player, cell, 0, gain);
        }
    }
}

void KMusicBlock::AddCell(std::shared_ptr<KMusicCell> cell) {
    m_cells.push_back(std::move(cell));
}

void KMusicBlock::AddAccompanyCell(const MusicCells& cells, int base) {
    for (const auto& cell : cells) {
        // The shift must come before the delay is recorded, since points count from the block's
        // start.
        cell->AddAccDelayTime(base);
        AddAccDelay(cell->accompanyDelay());
        m_accompanyCells.push_back(cell);
    }
}

void KMusicBlock::AddAccDelay(int units) {
    // The list stays sorted and free of duplicates: 8 goes between 0 and 16, and a second 16
    // changes nothing.
    const auto place = std::ranges::lower_bound(m_delayPoints, units);
    if (place == m_delayPoints.end() || *place != units) {
        m_delayPoints.insert(place, units);
    }
}

void KMusicBlock::SetBlockID(int id) {
    for (const auto& cell : m_cells) {
        cell->SetBlockID(id);
    }
}

} // namespace melorune
