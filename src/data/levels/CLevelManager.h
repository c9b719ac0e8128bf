#pragma once

#include "core/CSingleton.h"
#include "data/levels/CLevel.h"
#include "data/levels/CLevelInfo.h"

#include <map>
#include <vector>

namespace melorune {

/// The catalogue of all levels, built once from the tables and the song files, and the player's place in it.
class CLevelManager : public CSingleton<CLevelManager> {
public:
    CLevelManager();

    /// Null when there is no such level.
    const CLevel* GetLevel(int id) const;
    const CLevel* GetLevelByMid(int songId) const;
    const std::map<int, CLevel>& GetLevels() const { return m_levels; }
    /// The level ids in the order of level.csv.
    const std::vector<int>& GetShowLevels() const { return m_showLevels; }

    /// The level's table row; its `Id` is 0 when there is none.
    CLevelInfo GetLevelInfo(int id) const;
    /// As `GetLevelInfo`, with the song's name, composer and symbol in place of the level's own name.
    CLevelInfo describeSong(int id) const {
        CLevelInfo song = GetLevelInfo(id);
        if (const CLevel* const level = GetLevel(id)) {
            song.Name = level->music.getMusicName();
            song.composer = level->music.getMusician();
            song.symbol = level->music.getSymbol();
        }
        return song;
    }
    /// As `GetLevelInfo`, for a run that is about to start: a song becomes the current level.
    CLevelInfo LoadLeve(int id);

    /// The next higher id; 0 when `id` is unknown, is the last, or is followed by a hall challenge.
    int GetNextLevel(int id) const;
    /// The position among the show levels, from 1; also 1 for an unknown id.
    int GetIndexByLevelID(int id) const;
    /// The id of the ordinary song at that position, from 1, or -1.
    int GetLevelIDByIndex(int index) const;
    /// How many ordinary and paid songs there are.
    int GetCommonLevelCount() const;

    /// The song that the player entered last.
    int currentLevel() const { return m_currentLevel; }

    void setReachedLevel(int id) { m_reachedLevel = id; }
    /// Whether `id` is the level that the player has reached.
    bool Defeating(int id) const { return id > 0 && id == m_reachedLevel; }

    /// Whether the song list is to scroll to the level played last.
    bool relocatesList() const { return m_relocatesList; }
    void setRelocatesList(bool relocates) { m_relocatesList = relocates; }

private:
    void initLevel();

    int m_currentLevel;
    int m_reachedLevel = 1;
    bool m_relocatesList = false;
    std::map<int, CLevel> m_levels;
    std::vector<int> m_showLevels;
};

} // namespace melorune
