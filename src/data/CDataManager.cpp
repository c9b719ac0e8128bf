/*
 * Registration only notes a path in m_files; GetData creates the table object on first request and
 * opens the noted file into it. The other data holders are created on demand in the same way
 * through madeOnce. One mutex guards the maps and the holders, and it has to be recursive because
 * GetData and GetPlayerTreasure call other locking methods while they hold it. UnloadData and
 * clearData destroy objects, so pointers and references handed out earlier must not be used
 * afterwards.
 */
#include "data/CDataManager.h"

#include "data/levels/Json_Song.h"
#include "data/player/CPlayerTreasure.h"
#include "data/player/CUserData.h"
#include "engine/io/Files.h"
#include "platform/CCloudData.h"

#include <algorithm>
#include <array>

namespace melorune {

namespace {

// Gives every table class a factory of the same function type, so that the factories can sit side
// by side in a constexpr array.
template <typename TableClass>
std::unique_ptr<KeyedTable> make() {
    return std::make_unique<TableClass>();
}

struct TableKind {
    eDataBase table;
    const char* fileName;
    std::unique_ptr<KeyedTable> (*make)();
};

// A table missing here makes GetData answer null, even if a file was registered for it. Keep the
// array size in step with the entries: a spare one would be zeroed, with a null file name and a
// null factory.
constexpr std::array<TableKind, 9> kTableKinds{{
    {eDataBase::Level, "level.csv", make<CLevel_Data>},
    {eDataBase::Language, "language.csv", make<CLanguage_Data>},
    {eDataBase::MusicJson, "music_json.csv", make<CMusicJson_Data>},
    {eDataBase::Animation, "Animation.csv", make<CAnimation_Data>},
    {eDataBase::Task, "task.csv", make<CTask_Data>},
    {eDataBase::Life, "life.csv", make<CLife_Data>},
    {eDataBase::Lv, "lv.csv", make<CLv_Data>},
    {eDataBase::Exp, "exp.csv", make<CExp_Data>},
    {eDataBase::Gold, "gold.csv", make<CGold_Data>},
}};

} // namespace

// Constructor and destructor are defined here and not in the header, because the unique_ptr
// members can only delete their objects where the holder classes are complete.
CDataManager::CDataManager() = default;

CDataManager::~CDataManager() = default;

void CDataManager::registerTables() {
    for (const TableKind& kind : kTableKinds) {
        LoadData(kind.table, kind.fileName);
    }
}

bool CDataManager::LoadData(eDataBase table, const std::string& fileName) {
    const std::string path = getReadFilePack(fileName);
    if (path.empty()) {
        return false;
    }
    setDataFile(table, path);
    return true;
}

std::string CDataManager::getReadFilePack(const std::string& fileName) {
    return engine::files().fullPath("res/DB/" + fileName);
}

void CDataManager::setDataFile(eDataBase table, const std::string& path) {
    const std::scoped_lock lock(m_mutex);
    m_files.emplace(table, path);
}

std::string CDataManager::getDataFile(eDataBase table) const {
    const std::scoped_lock lock(m_mutex);
    const auto found = m_files.find(table);
    return found == m_files.end() ? std::string() : found->second;
}

KeyedTable* CDataManager::GetData(eDataBase table) {
    const auto kind = std::ranges::find(kTableKinds, table, &TableKind::table);
    if (kind == kTableKinds.end()) {
        return nullptr;
    }
    // Held while the file is read, so two threads that ask for the same table get one object, and
    // requests for other tables wait meanwhile.
    const std::scoped_lock lock(m_mutex);
    // The lookup inserts an empty slot on first use, and the reference lets the code below fill it
    // in place.
    std::unique_ptr<KeyedTable>& built = m_tables[table];
    if (!built) {
        built = kind->make();
        // The table is already stored at this point, so one without a usable file stays empty and
        // is not retried. A path registered later takes effect only after UnloadData or clearData.
        if (const std::string path = getDataFile(table); !path.empty()) {
            built->Open(path);
        }
    }
    return built.get();
}

void CDataManager::UnloadData(eDataBase table) {
    const std::scoped_lock lock(m_mutex);
    m_tables.erase(table);
}

CSVROW_DATA* CDataManager::GetDBRow(eDataBase table, std::string_view key) {
    KeyedTable* const built = GetData(table);
    // The search runs after GetData has released the lock, so the mutex does not protect the
    // table's contents here.
    return built ? built->find(key) : nullptr;
}

template <typename Holder>
Holder& CDataManager::madeOnce(std::unique_ptr<Holder>& holder) {
    const std::scoped_lock lock(m_mutex);
    if (!holder) {
        holder = std::make_unique<Holder>();
    }
    return *holder;
}

CUserData& CDataManager::GetDynamicDataMgr() {
    return madeOnce(m_userData);
}

CCloudData& CDataManager::GetCouldDataMgr() {
    return madeOnce(m_cloudData);
}

Json_Song& CDataManager::GetJsonSong() {
    return madeOnce(m_songs);
}

CPlayerTreasure& CDataManager::GetPlayerTreasure() {
    const std::scoped_lock lock(m_mutex);
    if (!m_treasure) {
        // The holder is assigned before LoadTreasure runs, so a request for the treasure made
        // during loading gets this same object instead of building another.
        madeOnce(m_treasure).LoadTreasure();
    }
    return *m_treasure;
}

void CDataManager::clearData() {
    const std::scoped_lock lock(m_mutex);
    m_cloudData.reset();
    m_userData.reset();
    m_tables.clear();
    m_songs.reset();
    m_treasure.reset();
}

} // namespace melorune
