#include "data/tables/CSVFile.h"

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Text.h"

#include <filesystem>
#include <ostream>
#include <utility>

namespace melorune {

namespace {

constexpr char kQuote = '"';

bool isSeparator(char character) {
    return character == ',' || character == ';';
}

std::string_view cellAt(const CSVFile::Cells& cells, int position) {
    return position >= 0 && position < std::ssize(cells) ? std::string_view(cells[position])
                                                         : std::string_view();
}

} // namespace

bool CSVFile::Open(const std::string& path, Mode mode) {
    const std::string copy = engine::files().writablePath() + std::filesystem::path(path).filename().string();
    const std::optional<std::string> packaged = engine::files().read(path);
    const std::optional<std::string> copied = engine::readFile(copy);
    if (packaged && !packaged->empty()) {
        if (packaged != copied) {
            engine::writeFile(copy, *packaged);
        }
        parse(*packaged, mode);
        return true;
    }
    if (copied) {
        parse(*copied, mode);
    }
    return copied.has_value();
}

void CSVFile::parse(std::string_view text, Mode mode) {
    m_mode = mode;
    m_firstRows.clear();
    m_columns.clear();
    m_rows.clear();
    for (std::string& line : engine::split(text, '\n')) {
        std::erase(line, '\r');
        m_rows.push_back(RowParse(line));
    }
    ReadCSVHead();
    CSVBeginRead();
}

void CSVFile::ReadCSVHead() {
    int position = 0;
    for (const std::string& name : CSVGetRow(0)) {
        m_columns.emplace(name, position++);
    }
}

CSVFile::Cells CSVFile::RowParse(std::string_view line) {
    const std::size_t terminator = line.find('\0');
    line = line.substr(0, terminator);

    Cells cells;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (quoted && line.substr(i).starts_with("\"\"")) {
            field += line[++i];
        } else if (line[i] == kQuote) {
            quoted = !quoted;
        } else if (!quoted && isSeparator(line[i])) {
            cells.push_back(std::exchange(field, {}));
        } else {
            field += line[i];
        }
    }
    // An oddity of the dialect: a separator that a NUL byte follows ends the row with one space.
    if (terminator != std::string_view::npos && !line.empty() && isSeparator(line.back())) {
        field = " ";
    }
    if (!field.empty()) {
        cells.push_back(std::move(field));
    }
    return cells;
}

const CSVFile::Cells& CSVFile::CSVGetRow(int number) const {
    static const Cells kNoCells;
    return number >= 0 && number < std::ssize(m_rows) ? m_rows[number] : kNoCells;
}

int CSVFile::FindField(std::string_view column) const {
    const auto found = m_columns.find(column);
    return found == m_columns.end() ? kNotFound : found->second;
}

const CSVFile::Index& CSVFile::indexOf(int position) const {
    const auto [entry, isNew] = m_firstRows.try_emplace(position);
    if (isNew) {
        for (int number = 1; number < std::ssize(m_rows); ++number) {
            entry->second.emplace(cellAt(m_rows[number], position), number);
        }
    }
    return entry->second;
}

int CSVFile::CSVFindRow(std::string_view column, std::string_view value) const {
    const Index& index = indexOf(FindField(column));
    const auto found = index.find(value);
    return found == index.end() ? kNotFound : found->second;
}

std::vector<CSVFile::Cells> CSVFile::CSVGetRows(std::string_view column, std::string_view value) const {
    const int position = FindField(column);
    std::vector<Cells> found;
    for (std::size_t number = 1; number < m_rows.size(); ++number) {
        if (cellAt(m_rows[number], position) == value) {
            found.push_back(m_rows[number]);
        }
    }
    return found;
}

std::vector<int> CSVFile::CSVFindRows(std::string_view groupColumn, std::string_view group,
                                      std::string_view column, std::string_view value) const {
    std::vector<int> numbers;
    bool inGroup = false;
    for (int number = 0; number < std::ssize(m_rows); ++number) {
        const std::string_view key = cellAt(m_rows[number], FindField(groupColumn));
        inGroup = inGroup ? key <= group : key == group;
        if (inGroup && cellAt(m_rows[number], FindField(column)) == value) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

int CSVFile::CSVFindRow(std::string_view groupColumn, std::string_view group, std::string_view column,
                        std::string_view value) const {
    const std::vector<int> numbers = CSVFindRows(groupColumn, group, column, value);
    return numbers.empty() ? kNotFound : numbers.front();
}

std::vector<CSVFile::Cells> CSVFile::CSVGetRows(std::string_view groupColumn, std::string_view group,
                                                std::string_view column, std::string_view value) const {
    std::vector<Cells> found;
    bool inGroup = false;
    for (const Cells& row : m_rows) {
        const std::string_view key = cellAt(row, FindField(groupColumn));
        inGroup = key == group && !(inGroup && key.empty());
        if (inGroup && cellAt(row, FindField(column)) == value) {
            found.push_back(row);
        }
    }
    return found;
}

bool CSVFile::CSVReadNextRow() {
    if (m_nextRow >= m_rows.size()) {
        return false;
    }
    m_currentRow = m_rows[m_nextRow++];
    return true;
}

void CSVFile::CSVWriteNextRow(std::ostream& output) {
    if (m_mode != Mode::Write) {
        return;
    }
    const char* separator = "";
    for (std::string& cell : m_currentRow) {
        output << std::exchange(separator, ",") << kQuote << engine::replaceAll(cell, "\"", "\"\"") << kQuote;
        cell.clear();
    }
    output << '\n' << std::flush;
}

void CSVFile::dump() const {
    const Cells& header = CSVGetRow(0);
    engine::log::debug("CSVFile cur row size ", m_currentRow.size());
    for (std::size_t i = 0; i < m_currentRow.size() && i < header.size(); ++i) {
        engine::log::debug(header[i], ':', m_currentRow[i]);
    }
}

} // namespace melorune
