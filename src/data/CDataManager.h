#pragma once

#include "core/CSingleton.h"
#include "data/tables/Tables.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace melorune {

class CCloudData;
class CPlayerTreasure;
class CUserData;
class Json_Song;

/// The registry of the game's data: it builds each table on first use and owns the other data holders.
/// Any thread may ask for a table or a holder; each table is for one thread at a time.
class CDataManager : public CSingleton<CDataManager> {
public:
    CDataManager();
    ~CDataManager() override;

    /// Registers the nine tables under their usual file names.
    void registerTables();
    /// Registers "res/DB/" + `fileName` as the file of a table; false when the package lacks it.
    bool LoadData(eDataBase table, const std::string& fileName);
    /// The full path of a packaged table file, or nothing.
    static std::string getReadFilePack(const std::string& fileName);
    /// The first path given for a table stays.
    void setDataFile(eDataBase table, const std::string& path);
    /// Empty for a table that is not registered.
    std::string getDataFile(eDataBase table) const;

    /// The table, empty when its file cannot be read; null only for a number that names no table.
    KeyedTable* GetData(eDataBase table);
    /// Deletes the table; its next use reads the file again.
    void UnloadData(eDataBase table);

    /// The row with that key, or null. All lookups in a table answer the same object, so read it at once.
    CSVROW_DATA* GetDBRow(eDataBase table, std::string_view key);

    template <typename Row>
    const Row* GetDBRow(std::string_view key) {
        return static_cast<const Row*>(GetDBRow(Row::kTable, key));
    }

    template <typename Row>
    const Row* GetDBRow(int key) {
        return GetDBRow<Row>(std::to_string(key));
    }

    /// Copies of the data rows that have cells, in file order. They are valid until the table is unloaded.
    template <typename Row>
    std::vector<Row> allRows() {
        const KeyedTable& table = *GetData(Row::kTable);
        std::vector<Row> rows;
        for (std::size_t number = 1; number < table.rows().size(); ++number) {
            if (!table.rows()[number].empty()) {
                rows.push_back(Row{{table, table.rows()[number]}});
            }
        }
        return rows;
    }

    CUserData& GetDynamicDataMgr();
    CCloudData& GetCouldDataMgr();
    Json_Song& GetJsonSong();
    CPlayerTreasure& GetPlayerTreasure();

    /// Deletes the tables and the holders; the files stay registered.
    void clearData();
    void RestartDataMgr() { clearData(); }

private:
    template <typename Holder>
    Holder& madeOnce(std::unique_ptr<Holder>& holder);

    mutable std::recursive_mutex m_mutex;
    std::map<eDataBase, std::string> m_files;
    std::map<eDataBase, std::unique_ptr<KeyedTable>> m_tables;
    std::unique_ptr<CUserData> m_userData;
    std::unique_ptr<CCloudData> m_cloudData;
    std::unique_ptr<Json_Song> m_songs;
    std::unique_ptr<CPlayerTreasure> m_treasure;
};

} // namespace melorune
