/*
 * Keeps one record per song in `m_records` and merges stored and freshly played results into it.
 * Construction first seeds a record for each level of the catalogue, then lays the stored text
 * over them, then fills the copies of the settings. A finished run enters through
 * `SetLevelRecord`, which keeps the best values and has `SaveRecord` write all records to the
 * store and to the results file.
 */
#include "data/player/CPlayerManger.h"

#include "data/CDataManager.h"
#include "data/levels/CLevelManager.h"
#include "data/player/CPlayerTreasure.h"
#include "engine/io/Text.h"
#include "platform/NativeUtils.h"
#include "services/plugins/CPluginManager.h"
#include "services/plugins/CWorldRankPlugin.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace melorune {

namespace {

// `storedText` spells both marks out in its format, so a change here must be made there too.
constexpr char kRecordEnd = '*';
constexpr char kFieldEnd = '@';

/// The fields of a stored record, in order.
enum Field { LevelId, SongId, BestScore, Grade, BestSpeed, UnlockState, FieldCount };

constexpr int kCoinsPerLife = 5;

/// The pieces that `closer` closes; whatever follows the last one is dropped.
std::vector<std::string> closedPieces(std::string_view text, char closer) {
    // Text that ends in its closer splits into an empty last piece: "a*b*" gives "a", "b" and "".
    // Dropping it needs `split` to return at least one piece.
    std::vector<std::string> pieces = engine::split(text, closer);
    pieces.pop_back();
    return pieces;
}

std::string storedText(const CLevelRecord& record) {
    return engine::format("%d@%d@%d@%d@%g@%d@*", record.levelId, record.songId, record.bestScore,
                          record.grade, record.bestSpeed, static_cast<int>(record.unlockState));
}

// Relies on lock kinds and locked states sharing their numbers. A kind whose number is no locked
// state falls back to locked by level, so no record starts out open.
eUnlockFlag lockedStateOf(LockKind lock) {
    const auto state = static_cast<eUnlockFlag>(lock);
    return isLocked(state) ? state : eUnlockFlag::LockedByLevel;
}

void requestWorldRank() {
    if (IPlugin* const worldRank = CPluginManager::instance().GetPlugin(CWorldRankPlugin::kKind)) {
        static_cast<CWorldRankPlugin*>(worldRank)->httpGetRankData();
    }
}

} // namespace

CPlayerManger::CPlayerManger() {
    init();
    m_mirrors.playerLevel = user().getUserLevel();
}

void CPlayerManger::init() {
    // Has to precede `ReadRecord`: run later, it would put the locks back on levels that the store
    // has as unlocked.
    initRecord();
    ReadRecord();
    ReadCurHP();
    ReadTotalStar();
    ReadGameTimes();
    ReadPhoneNum();
    ReadFirstTime();
    ReadInstallTime();
    requestWorldRank();
    ReadVolOnOff();
    ReadVol();
    ReadLanguageType();
    ReadViewedHall();
    ReadisFirstPlay();
    readNeedRate();
    readShowTime();
    readDayPlay();
}

void CPlayerManger::initRecord() {
    for (const auto& [id, level] : CLevelManager::instance().GetLevels()) {
        CLevelRecord& record = recordOf(level.music.mid);
        record.levelId = id;
        record.unlockState = lockedStateOf(level.unlock.type);
    }
}

void CPlayerManger::ReadRecord() {
    const std::vector<std::string> records = closedPieces(user().GetLevelRecord(), kRecordEnd);
    for (const std::string& record : records) {
        std::vector<std::string> fields = closedPieces(record, kFieldEnd);
        // Pads a short record so that the indexes below exist; a longer one is not cut, and its
        // last field is taken as the unlock state.
        fields.resize(std::max<std::size_t>(fields.size(), FieldCount));
        // The stored level id is not read: the catalogue knows better, and a song that it lacks has none.
        const int songId = engine::toInt(fields[SongId]);
        addLevelRecord(songId, engine::toInt(fields[BestScore]));
        addLevelStar(songId, engine::toInt(fields[Grade]));
        addLevelSpeed(songId, engine::toFloat(fields[BestSpeed]));
        addLevelUnlock(songId, static_cast<eUnlockFlag>(engine::toInt(fields.back())));
    }
    // Without stored records the stored total is left alone rather than overwritten with 0.
    if (!records.empty()) {
        storeTotalStar();
    }
}

CLevelRecord& CPlayerManger::recordOf(int songId) {
    CLevelRecord& record = m_records[songId];
    record.songId = songId;
    return record;
}

void CPlayerManger::addLevelRecord(int songId, int score) {
    CLevelRecord& record = recordOf(songId);
    record.bestScore = std::max(record.bestScore, score);
}

// The grade held is the lower bound, so 1 after 3 stays 3. Each call also sets the reached level
// anew, so after `ReadRecord` the last stored record decides it: song 12 gives 13 when cleared,
// else 12.
void CPlayerManger::addLevelStar(int songId, int grade) {
    CLevelRecord& record = recordOf(songId);
    // Screens index their stars and crowns by the grade, so a damaged one must not pass the highest.
    record.grade = std::clamp(grade, record.grade, kHighestGrade);
    const bool cleared = grade > 0 && songId < std::numeric_limits<int>::max();
    CLevelManager::instance().setReachedLevel(cleared ? songId + 1 : songId);
}

void CPlayerManger::addLevelSpeed(int songId, float speed) {
    CLevelRecord& record = recordOf(songId);
    // An infinite speed from damaged text would otherwise remain the best for good.
    if (std::isfinite(speed)) {
        record.bestSpeed = std::max(record.bestSpeed, speed);
    }
}

void CPlayerManger::addLevelUnlock(int songId, eUnlockFlag state) {
    recordOf(songId).unlockState = state;
}

CLevelRecord* CPlayerManger::GetLevelRecord(int levelId) {
    const auto found =
        std::ranges::find(m_records, levelId, [](const auto& entry) { return entry.second.levelId; });
    return found == m_records.end() ? nullptr : &found->second;
}

CLevelRecord* CPlayerManger::GetLevelRecordByMid(int songId) {
    const auto found = m_records.find(songId);
    return found == m_records.end() ? nullptr : &found->second;
}

int CPlayerManger::GetTotalStar() const {
    int total = 0;
    for (const auto& [songId, record] : m_records) {
        total += record.grade;
    }
    return total;
}

void CPlayerManger::SetLevelRecord(const CLevelRecord& run) {
    CLevelRecord* record = GetLevelRecord(run.levelId);
    if (!record) {
        // A run carries no song id of its own.
        const CLevel* const level = CLevelManager::instance().GetLevel(run.levelId);
        record = &recordOf(level ? level->music.mid : run.songId);
        record->levelId = run.levelId;
    }
    addLevelRecord(record->songId, run.runScore);
    addLevelSpeed(record->songId, run.runSpeed);
    // Merged here and not through `addLevelStar`, which would also move the reached level. The
    // unlock state and the ending are not merged: the run's values replace the old ones.
    record->grade = std::max(record->grade, run.runGrade);
    record->unlockState = run.unlockState;
    record->ending = run.ending;
    SaveRecord();
    storeTotalStar();
}

void CPlayerManger::SaveRecord() {
    CPlayerTreasure& results = CDataManager::instance().GetPlayerTreasure();
    std::string text;
    for (const auto& [songId, record] : m_records) {
        text += storedText(record);
        results.GainTreasure({
            .treasureCode = songId,
            .score = record.bestScore,
            .star = record.grade,
            .speed = record.bestSpeed,
            .lock = static_cast<int>(record.unlockState),
        });
    }
    results.ArchiveTreasure();
    user().SetLevelRecord(text);
}

void CPlayerManger::CostCurCoin() {
    // The read also refreshes `m_mirrors.coins`, from which the price is taken below. With 7
    // coins, 2 remain and a life is added; with 4, nothing changes but the message.
    if (ReadCurCoin() < kCoinsPerLife) {
        NativeUtils::toastTip("提示: 金币不够");
        return;
    }
    user().SetCurCoin(m_mirrors.coins -= kCoinsPerLife);
    ReduceHPNomarl();
}

} // namespace melorune
