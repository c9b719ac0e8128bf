#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace melorune {

/// A text table held in memory, with lookups by column name. Both "," and ";" separate cells, double quotes
/// protect them, and a line break always ends a row. Row 0 is the header line. For one thread at a time.
class CSVFile {
public:
    using Cells = std::vector<std::string>;
    enum class Mode { Closed, Read, Write };
    static constexpr int kNotFound = -1;

    CSVFile() = default;
    CSVFile(const CSVFile&) = delete;
    CSVFile& operator=(const CSVFile&) = delete;
    virtual ~CSVFile() = default;

    /// Reads the packaged table at `path` and leaves a copy in the writable folder, which stands in when the
    /// packaged file is missing or empty. False when there is neither.
    bool Open(const std::string& path, Mode mode = Mode::Read);
    /// Takes the table from `text`.
    void parse(std::string_view text, Mode mode = Mode::Read);
    /// The cells of one line. An empty last cell is left out.
    static Cells RowParse(std::string_view line);

    /// Every line, the header and empty lines included.
    const std::vector<Cells>& rows() const { return m_rows; }
    /// No cells when there is no such row.
    const Cells& CSVGetRow(int number) const;
    /// The position of the column, or `kNotFound`.
    int FindField(std::string_view column) const;

    /// The number of the first data row with that cell, or `kNotFound`. A missing cell counts as empty.
    int CSVFindRow(std::string_view column, std::string_view value) const;
    /// The data rows with that cell, in file order.
    std::vector<Cells> CSVGetRows(std::string_view column, std::string_view value) const;

    /// The rows, the header included, that are in the group `group` and have `value` under `column`. A group
    /// begins at a row with that key and goes on while the keys are empty or do not sort after it.
    std::vector<int> CSVFindRows(std::string_view groupColumn, std::string_view group,
                                 std::string_view column, std::string_view value) const;
    int CSVFindRow(std::string_view groupColumn, std::string_view group, std::string_view column,
                   std::string_view value) const;
    /// The rows with both cells; an empty key never continues a group here.
    std::vector<Cells> CSVGetRows(std::string_view groupColumn, std::string_view group,
                                  std::string_view column, std::string_view value) const;

    /// A cursor over the rows: it starts before the header, and stays on the last row at the end.
    void CSVBeginRead() { m_nextRow = 0; }
    bool CSVReadNextRow();
    Cells& currentRow() { return m_currentRow; }
    /// In write mode, writes the current row with every cell quoted and empties its cells.
    void CSVWriteNextRow(std::ostream& output);
    /// Logs the current row.
    void dump() const;

private:
    using Index = std::unordered_map<std::string_view, int>;

    void ReadCSVHead();
    const Index& indexOf(int position) const;

    Mode m_mode = Mode::Closed;
    std::vector<Cells> m_rows;
    Index m_columns;
    /// By column position: the first data row of each value. Made on the first lookup in that column.
    mutable std::map<int, Index> m_firstRows;
    std::size_t m_nextRow = 0;
    Cells m_currentRow;
};

} // namespace melorune
