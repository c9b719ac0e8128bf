#include "data/tables/CSVROW_DATA.h"

#include "engine/io/Text.h"

#include <cstdlib>

namespace melorune {

namespace {

constexpr int kHexadecimal = 16;

} // namespace

int CSVROW_DATA::positionOf(std::string_view column) const {
    const int position = m_table ? m_table->FindField(column) : CSVFile::kNotFound;
    return position < std::ssize(m_cells) ? position : CSVFile::kNotFound;
}

std::string_view CSVROW_DATA::cell(std::string_view column) const {
    const int position = positionOf(column);
    return position == CSVFile::kNotFound ? std::string_view() : std::string_view(m_cells[position]);
}

int CSVROW_DATA::readInteger(std::string_view column) const {
    return engine::toInt(cell(column));
}

float CSVROW_DATA::readReal(std::string_view column) const {
    return engine::toFloat(cell(column));
}

int CSVROW_DATA::readHex(std::string_view column) const {
    return static_cast<int>(std::strtol(std::string(cell(column)).c_str(), nullptr, kHexadecimal));
}

void CSVROW_DATA::write(std::string_view column, std::string text) {
    if (const int position = positionOf(column); position != CSVFile::kNotFound) {
        m_cells[position] = std::move(text);
    }
}

void CSVROW_DATA::write(std::string_view column, int value) {
    write(column, std::to_string(value));
}

void CSVROW_DATA::write(std::string_view column, float value) {
    write(column, engine::format("%f", value));
}

void CSVROW_DATA::writeHex(std::string_view column, int value) {
    write(column, engine::format("%x", static_cast<unsigned>(value)));
}

} // namespace melorune
