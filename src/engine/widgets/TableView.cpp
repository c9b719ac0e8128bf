/*
 * Shows a long list with a handful of cells by binding them only to the rows in view. A reload
 * turns the row heights into running sums, and both the search for a row and the placing of a cell
 * read those sums. Scrolling and reloading meet in `onViewChanged`, which first recycles the cells
 * that left and then fills the rows that came in. Recycled cells wait in a spare list, and a new
 * one is made only when that is empty.
 */
#include "engine/widgets/TableView.h"

namespace engine {
namespace {

void tell(const TableSource::CellCallback& callback, TableCell& cell) {
    if (callback) {
        callback(cell);
    }
}

} // namespace

TableView::TableView(Size size, TableSource source) : ScrollView(size), m_source(std::move(source)) {}

void TableView::reload() {
    m_reloadWanted = true;
    onViewChanged();
}

void TableView::removeCells() {
    m_rowEnds.clear();
    recycleRowsOutside(0, -1);
}

TableCell* TableView::cellAt(int row) const {
    const auto found = m_cells.find(row);
    return found == m_cells.end() ? nullptr : found->second.get();
}

// The source may reload or scroll the table while it fills a cell; that is done once it has returned.
void TableView::onViewChanged() {
    m_viewChanged = true;
    if (std::exchange(m_updating, true)) {
        return;
    }
    while (std::exchange(m_viewChanged, false)) {
        if (std::exchange(m_reloadWanted, false)) {
            measureRows();
        }
        updateCells();
    }
    m_updating = false;
}

void TableView::onPress(Vec2 world) {
    m_pressedCell = cellAt(rowAt(content().height() - content().toLocal(world).y));
    if (m_pressedCell) {
        tell(m_source.highlight, *m_pressedCell);
    }
}

void TableView::onRelease(bool tapped) {
    // Forgets the cell before telling the source, so a callback that recycles it cannot release it
    // twice.
    if (const Ref<TableCell> cell = std::exchange(m_pressedCell, nullptr)) {
        tell(m_source.unhighlight, *cell);
        if (tapped) {
            tell(m_source.touched, *cell);
        }
    }
}

int TableView::rowAt(float depth) const {
    // Finds the first row that ends beyond the depth. With ends at 50 and 100, depth 50 belongs to
    // row 1 and depth 100 gives 2, the row count.
    return depth < 0 ? -1 : static_cast<int>(std::ranges::upper_bound(m_rowEnds, depth) - m_rowEnds.begin());
}

void TableView::measureRows() {
    removeCells();
    float depth = 0;
    for (int row = 0, count = m_source.rowCount(); row < count; ++row) {
        // A negative height counts as zero, which keeps the sums sorted for the binary search.
        depth += std::max(m_source.rowHeight(row), 0.0f);
        m_rowEnds.push_back(depth);
    }
    setContentSize({width(), depth});
}

void TableView::updateCells() {
    const float bottom = content().height() + offset().y;
    const int first = std::max(rowAt(bottom - height()), 0);
    // A row that only touches the bottom edge stays out: with ends at 50 and 100 and the edge at
    // 50, the last row is 0, not 1.
    const int last = rowAt(std::nextafter(bottom, 0.0f));
    recycleRowsOutside(first, last);
    // A fill that asks for a reload ends the loop, since the sums are about to be measured again.
    for (int row = first; row <= last && row < rowCount() && !m_reloadWanted; ++row) {
        if (!m_cells.contains(row)) {
            showRow(row);
        }
    }
}

void TableView::showRow(int row) {
    if (m_spareCells.empty()) {
        m_spareCells.push_back(make<TableCell>());
    }
    const Ref<TableCell> cell = m_spareCells.back();
    m_spareCells.pop_back();
    m_cells[row] = cell;

    cell->m_row = row;
    cell->setSize({width(), m_rowEnds[row] - (row > 0 ? m_rowEnds[row - 1] : 0)});
    cell->setPosition({0, content().height() - m_rowEnds[row]});
    content().addChild(cell, row);
    m_source.fill(*cell);
}

void TableView::recycleRowsOutside(int first, int last) {
    std::vector<Ref<TableCell>> leaving;
    std::erase_if(m_cells, [&](const auto& entry) {
        const bool outside = entry.first < first || entry.first > last;
        if (outside) {
            leaving.push_back(entry.second);
        }
        return outside;
    });
    // The source is told only after the map has been updated, so its callbacks no longer find
    // these rows.
    for (const Ref<TableCell>& cell : leaving) {
        if (cell == m_pressedCell) {
            onRelease(false);
        }
        tell(m_source.recycle, *cell);
        cell->removeFromParent(Cleanup::No);
        m_spareCells.push_back(cell);
    }
}

} // namespace engine
