/*
 * Builds the level catalogue once, in the constructor, by joining level rows with their section
 * rows and with the notes read from the song files. Most lookups then answer from `m_levels`,
 * sorted by id, or from `m_showLevels`, in table order. `GetLevelInfo`, `GetLevelIDByIndex` and
 * `GetCommonLevelCount` go back to the level table, so that one stays loaded while the section
 * table is dropped after the build. The current level is held here and in `CUserData`, and
 * `LoadLeve` changes both together.
 */
#include "data/levels/CLevelManager.h"

#include "data/CDataManager.h"
#include "data/levels/Json_Song.h"
#include "data/player/CUserData.h"
#include "engine/io/Text.h"

#include <algorithm>

namespace melorune {

namespace {

/// Sections 101 to 199 belong to level 1.
constexpr int kSectionIdsPerLevel = 100;

/// The rows that the first cells of a table lead to, in file order. Rows that share a key all give the first.
template <typename Row>
std::vector<Row> rowsByFirstCell() {
    CDataManager& data = CDataManager::instance();
    std::vector<Row> rows;
    for (const Row& line : data.allRows<Row>()) {
        if (const Row* const row = data.GetDBRow<Row>(line.cells().front())) {
            rows.push_back(*row);
        }
    }
    return rows;
}

std::vector<CSVFile::Cells> rowsOfType(LevelType type) {
    return CDataManager::instance().GetData(eDataBase::Level)->CSVGetRows("Type", Xstring::NumtoStr(type));
}

// Only the column that belongs to the row's lock kind counts: a row locked by gold with a need of
// 30 gives 30, whatever its level, star and diamond columns say.
int unlockValueOf(const CLevel_Row& row) {
    switch (row.getLock()) {
    case LockKind::Level:
        return row.getNeedLv();
    case LockKind::Gold:
        return row.getNeedGold();
    case LockKind::Stars:
        return row.getNeedStar();
    case LockKind::Diamonds:
        return row.getNeedDiamond();
    default:
        return 0;
    }
}

// Leaves the sections and the song's name, musician and symbol empty; `addSection` fills them in.
CLevel levelWithoutSections(const CLevel_Row& row) {
    CLevel level;
    level.id = row.getId();
    level.type = row.getType();
    level.consumeLife = row.getNeedLife();
    level.threeStarGold = row.getRewar3Gold();
    level.threeStarGoldLine = row.getRewar3Goldline();
    level.music.mid = row.getMid();
    level.music.musicLevel = row.getMusiclevel();
    level.music.bpmIncrease = row.getbpmIncrease();
    level.unlock = {.type = row.getLock(), .value = unlockValueOf(row)};
    level.gradeThresholds = {{1, row.getStarOne()},  {2, row.getStarTwo()},  {3, row.getStarThree()},
                             {4, row.getStarFour()}, {5, row.getStarFive()}, {6, row.getStarSix()}};
    level.clearanceAwards = {{1, {.gold = row.getRewarGoalFirst(), .exp = row.getRewar1Exp()}},
                             {2, {.exp = row.getRewar2ExpFirst()}},
                             {3, {.exp = row.getRewar3Exp()}}};
    return level;
}

void addSection(CLevel::CLevelMusic& music, const CMusicJson_Row& row) {
    JsonSongCell cell =
        CDataManager::instance().GetJsonSong().GetMusicCell(row.getMusicJson(), row.getMusicCellid());
    // The board divides by the base beats, which a section that could not be read lacks. Absent game data
    // is no error, so it is left out in silence.
    if (cell.id == 0 || cell.id == JsonSongCell::kNoEntry || cell.baseBeats <= 0) {
        return;
    }
    // The first section that passes the check above names the song, so a level without a readable
    // section keeps empty names.
    if (music.sections.empty()) {
        music.musicName = row.getName();
        music.musician = row.getMusician();
        music.symbol = row.getSymbol();
    }
    music.sections[row.getId()] = {
        .musicId = row.getId(),
        .bpm = row.getBPM(),
        .musicJson = row.getMusicJson(),
        .musicCellId = row.getMusicCellid(),
        .aniId = row.getAniID(),
        .bridgeAniId = row.getBridgeAniID(),
        .baseBeats = cell.baseBeats,
        .volFactor = cell.volFactor,
        .acceleration = row.getAcceleration(),
        .touch = std::move(cell.touch),
        .accompany = std::move(cell.accompany),
        .accompaniments = std::move(cell.accompaniments),
    };
}

} // namespace

CLevelManager::CLevelManager() : m_currentLevel(CUserData::instance().GetCurLevel()) {
    initLevel();
}

void CLevelManager::initLevel() {
    std::map<int, std::vector<CMusicJson_Row>> sectionsByLevel;
    for (CMusicJson_Row& row : rowsByFirstCell<CMusicJson_Row>()) {
        // Integer division finds the level: 101 and 199 both give 1, while 200 already gives 2.
        sectionsByLevel[row.getId() / kSectionIdsPerLevel].push_back(std::move(row));
    }
    for (const CLevel_Row& row : rowsByFirstCell<CLevel_Row>()) {
        const int id = row.getId();
        // Id 0 stands for "no level" in `GetLevelInfo` and `GetNextLevel`, so a row may not use
        // it.
        if (id == 0) {
            continue;
        }
        CLevel& level = m_levels[id] = levelWithoutSections(row);
        for (const CMusicJson_Row& section : sectionsByLevel[id]) {
            // The id range alone is not enough: a section must also name the level's song, or it
            // is left out.
            if (section.getMid() == level.music.mid) {
                addSection(level.music, section);
            }
        }
        m_showLevels.push_back(id);
    }
    // Must follow the loops. By now the levels hold their own copies of all they need from these
    // rows.
    CDataManager::instance().UnloadData(eDataBase::MusicJson);
}

const CLevel* CLevelManager::GetLevel(int id) const {
    const auto found = m_levels.find(id);
    return found == m_levels.end() ? nullptr : &found->second;
}

// Scans in order of level id, so the lowest id wins when levels share a song.
const CLevel* CLevelManager::GetLevelByMid(int songId) const {
    const auto found =
        std::ranges::find(m_levels, songId, [](const auto& entry) { return entry.second.music.mid; });
    return found == m_levels.end() ? nullptr : &found->second;
}

CLevelInfo CLevelManager::GetLevelInfo(int id) const {
    const auto* const row = CDataManager::instance().GetDBRow<CLevel_Row>(id);
    return row ? levelInfoOf(*row) : CLevelInfo{};
}

// An unknown id or a hall challenge still returns its info but leaves the current level as it was.
CLevelInfo CLevelManager::LoadLeve(int id) {
    CLevelInfo info = GetLevelInfo(id);
    if (info.Id != 0 && info.Type != LevelType::Hall) {
        m_currentLevel = id;
        CUserData::instance().SetCurLevel(id);
    }
    return info;
}

// Ids may have gaps: with levels 1, 2 and 5, the one after 2 is 5.
int CLevelManager::GetNextLevel(int id) const {
    const auto next = m_levels.upper_bound(id);
    const bool hasNext =
        m_levels.contains(id) && next != m_levels.end() && next->second.type != LevelType::Hall;
    return hasNext ? next->first : 0;
}

int CLevelManager::GetIndexByLevelID(int id) const {
    const auto found = std::ranges::find(m_showLevels, id);
    return found == m_showLevels.end() ? 1 : static_cast<int>(found - m_showLevels.begin()) + 1;
}

// Counts ordinary rows alone, whereas `GetIndexByLevelID` counts every shown level. With an
// ordinary, a paid and another ordinary row in that order, the last has index 3 there but is found
// here at 2.
int CLevelManager::GetLevelIDByIndex(int index) const {
    const std::vector<CSVFile::Cells> rows = rowsOfType(LevelType::Ordinary);
    return index >= 1 && index <= std::ssize(rows) ? engine::toInt(rows[index - 1].front()) : -1;
}

int CLevelManager::GetCommonLevelCount() const {
    return static_cast<int>(rowsOfType(LevelType::Ordinary).size() + rowsOfType(LevelType::Paid).size());
}

} // namespace melorune
