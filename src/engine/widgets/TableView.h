#pragma once

#include "engine/widgets/ScrollView.h"

#include <map>

namespace engine {

/// The holder of one visible row of a table: as wide as the table and as high as the row.
class TableCell : public Node {
public:
    int row() const { return m_row; }

private:
    friend class TableView;

    int m_row = 0;
};

/// Where a table gets its rows from, and whom it tells of touches. Only the first three are needed.
struct TableSource {
    using CellCallback = std::function<void(TableCell&)>;

    std::function<int()> rowCount{};
    std::function<float(int row)> rowHeight{};
    /// Makes a cell show its row. A reused cell still has the children that `recycle` left in it.
    CellCallback fill{};
    /// The cell is leaving the view, and will be used for another row.
    CellCallback recycle{};

    /// A touch that nothing in the cell swallowed highlights it, until it is lifted or becomes a drag.
    CellCallback highlight{};
    CellCallback unhighlight{};
    CellCallback touched{};
};

/// A vertical list of any length, row 0 at the top, that has cells only for the rows in view.
class TableView : public ScrollView {
public:
    /// The table is empty until the first `reload`. Its destructor does not call the source.
    TableView(Size size, TableSource source);

    /// Asks for the rows anew and refills the cells, keeping the distance from the top.
    void reload();
    /// Recycles every cell and leaves the offset as it is. No row shows until the next `reload`.
    void removeCells();

    int rowCount() const { return static_cast<int>(m_rowEnds.size()); }
    /// Null for a row that is out of view.
    TableCell* cellAt(int row) const;

protected:
    void onViewChanged() override;
    void onPress(Vec2 world) override;
    void onRelease(bool tapped) override;

private:
    /// The row at that distance from the top; -1 above the first and `rowCount()` below the last.
    int rowAt(float depth) const;
    void measureRows();
    void updateCells();
    void showRow(int row);
    void recycleRowsOutside(int first, int last);

    TableSource m_source;
    std::vector<float> m_rowEnds; ///< From the top of the content to the bottom of each row.
    std::map<int, Ref<TableCell>> m_cells;
    std::vector<Ref<TableCell>> m_spareCells;
    Ref<TableCell> m_pressedCell;
    bool m_updating = false;
    bool m_reloadWanted = false;
    bool m_viewChanged = false;
};

} // namespace engine
