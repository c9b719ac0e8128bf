#pragma once

#include "data/tables/CSVFile.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace melorune {

/// One row of a table, read and written by column name. An absent cell reads as zero or empty and cannot be
/// written. A copy stays valid for as long as its table.
class CSVROW_DATA {
public:
    CSVROW_DATA() = default;
    CSVROW_DATA(const CSVFile& table, CSVFile::Cells cells) : m_table(&table), m_cells(std::move(cells)) {}

    const CSVFile::Cells& cells() const { return m_cells; }

    /// `Value` is `int`, `float`, `std::string` or an enumeration.
    template <typename Value>
    Value read(std::string_view column) const {
        if constexpr (std::is_same_v<Value, std::string>) {
            return std::string(cell(column));
        } else if constexpr (std::is_same_v<Value, float>) {
            return readReal(column);
        } else {
            return static_cast<Value>(readInteger(column));
        }
    }
    int readHex(std::string_view column) const;

    void write(std::string_view column, std::string text);
    void write(std::string_view column, int value);
    void write(std::string_view column, float value);
    template <typename Enum>
    requires std::is_enum_v<Enum>
    void write(std::string_view column, Enum value) { write(column, static_cast<int>(value)); }
    void writeHex(std::string_view column, int value);

private:
    /// The position of the column's cell, or `CSVFile::kNotFound`.
    int positionOf(std::string_view column) const;
    std::string_view cell(std::string_view column) const;
    int readInteger(std::string_view column) const;
    float readReal(std::string_view column) const;

    const CSVFile* m_table = nullptr;
    CSVFile::Cells m_cells;
};

} // namespace melorune
