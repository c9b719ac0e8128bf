/*
 * Finds rows by the text of one column and shows them through a typed row object that the table
 * owns. A lookup goes from a named method such as findLevel through find to findBy, which asks
 * CSVFile for the row's number and fills the single m_row with its cells. Code that needs two rows
 * of one table at once must copy the first before it looks up the second.
 */
#pragma once

#include "data/tables/CSVFile.h"
#include "data/tables/Rows.h"

#include <string_view>

namespace melorune {

/// A table whose rows are found by the text in a key column.
class KeyedTable : public CSVFile {
public:
    /// The table's one row object, showing the first row with that key until the next successful lookup.
    /// Null when no row has the key.
    virtual CSVROW_DATA* find(std::string_view key) = 0;
};

template <typename Row>
class Table : public KeyedTable {
public:
    // The narrower return type is allowed because Row derives from CSVROW_DATA, and it spares
    // callers of Table a cast.
    Row* find(std::string_view key) override { return findBy(Row::kKeyColumn, key); }

protected:
    Row* findBy(std::string_view column, std::string_view value) {
        const int number = CSVFindRow(column, value);
        if (number == kNotFound) {
            return nullptr;
        }
        // The inner braces construct the CSVROW_DATA base, which works as long as Row is an
        // aggregate.
        m_row = Row{{*this, CSVGetRow(number)}};
        return &m_row;
    }

private:
    Row m_row;
};

class CLevel_Data : public Table<CLevel_Row> {
public:
    CLevel_Row* findLevel(std::string_view id) { return find(id); }
};

class CLanguage_Data : public Table<CLanguage_Row> {
public:
    CLanguage_Row* findLanguage(std::string_view key) { return find(key); }
};

class CAnimation_Data : public Table<CAnimation_Row> {
public:
    CAnimation_Row* findAnimation(std::string_view id) { return find(id); }
};

class CTask_Data : public Table<CTask_Row> {
public:
    CTask_Row* findTaskByDay(std::string_view day) { return find(day); }
    // Searches Id in place of the key column, yet fills the same row object as findTaskByDay.
    CTask_Row* findTask(std::string_view id) { return findBy("Id", id); }
};

class CLv_Data : public Table<CLv_Row> {
public:
    CLv_Row* findLv(std::string_view playerLevel) { return find(playerLevel); }
};

class CLife_Data : public Table<CLife_Row> {
public:
    CLife_Row* findLifeByLevel(std::string_view playerLevel) { return find(playerLevel); }
};

class CExp_Data : public Table<CExp_Row> {
public:
    CExp_Row* findExpByLevel(std::string_view musicLevel) { return find(musicLevel); }
};

class CMusicJson_Data : public Table<CMusicJson_Row> {
public:
    CMusicJson_Row* findMusic(std::string_view id) { return find(id); }
};

class CGold_Data : public Table<CGold_Row> {
public:
    CGold_Row* findGoldByLevel(std::string_view musicLevel) { return find(musicLevel); }
};

using CMusic_Data = CMusicJson_Data;

} // namespace melorune
