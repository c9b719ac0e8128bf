/*
 * Describes songs for their cards and counts, row by row, the views of those for sale. _onItemPV
 * fills m_counts until report empties it.
 */
#include "ui/screens/home/SongViews.h"

#include "core/CLogic.h"
#include "data/levels/CLevelManager.h"
#include "data/player/CLevelRecord.h"
#include "services/plugins/CEconomyPlugin.h"

namespace melorune {

CLevelInfo songForCard(int levelId, CardOrigin origin) {
    CLevelInfo song = CLevelManager::instance().describeSong(levelId);
    song.cardOrigin = origin;
    // Without a record, the unlock state from describeSong stands.
    if (const CLevelRecord* const record = logic().GetLevelRecord(levelId)) {
        song.unlockState = record->unlockState;
    }
    return song;
}

void SongViews::_onItemPV(int row, int levelId) {
    // The song is looked up at a row's first counted view only; later views just add to the count.
    if (!m_counts.contains(row)) {
        const CLevelInfo song = songForCard(levelId, m_origin);
        const bool forDiamonds = song.unlockState == eUnlockFlag::LockedForDiamonds;
        if (!forDiamonds && song.unlockState != eUnlockFlag::LockedForGold) {
            return;
        }
        m_counts[row].song = {song.Id, song.Mid, song.Name, forDiamonds && plugin<CEconomyPlugin>().IsSale()};
    }
    ++m_counts[row].views;
}

void SongViews::report() {
    // The exchange leaves an empty map behind, so no view is reported twice.
    for (const auto& [row, count] : std::exchange(m_counts, {})) {
        reportSong(m_origin, count.song, SongAction::Viewed, count.views);
    }
}

} // namespace melorune
