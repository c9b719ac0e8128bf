/*
 * Fills table cells with pooled cards and gives the cards back when their cells are recycled.
 * TableView drives it through the callbacks of sourceFor, which read the current rows through the
 * list pointer, so setRows replaces the data and reloads.
 */
#include "ui/cards/CardList.h"

namespace melorune {
namespace {

using engine::TableCell;

// Marks the card within its cell. Nothing but an ItemGenerator may carry this tag there, as
// generatorIn casts without a check.
constexpr int kGeneratorTag = 123;

ItemGenerator* generatorIn(const TableCell& cell) {
    return static_cast<ItemGenerator*>(cell.childByTag(kGeneratorTag));
}

void recycle(TableCell& cell) {
    // The Ref keeps the card alive while it leaves its cell, and Cleanup::No leaves it usable for
    // the next row. Empty rows have no card and are passed over.
    if (const engine::Ref<ItemGenerator> generator = generatorIn(cell)) {
        CItemGeneratorManager::instance().recycleItem(generator);
        generator->removeFromParent(engine::Cleanup::No);
    }
}

template <void (ItemGenerator::*Operation)()>
void forward(TableCell& cell) {
    if (ItemGenerator* const generator = generatorIn(cell)) {
        (generator->*Operation)();
    }
}

} // namespace

CardList::CardList(engine::Rect area) : TableView(area.size(), sourceFor(this)) {
    setAnchor({});
    setPosition(area.origin());
}

engine::TableSource CardList::sourceFor(const CardList* list) {
    return {
        .rowCount = [list] { return static_cast<int>(list->m_rows.size()); },
        .rowHeight =
            [list](int row) {
                return list->m_rows[row].height.value_or(rowHeightOf(list->m_rows[row].card));
            },
        .fill = [list](TableCell& cell) { list->fill(cell); },
        .recycle = recycle,
        .highlight = forward<&ItemGenerator::onHighlight>,
        .unhighlight = forward<&ItemGenerator::onUnhighlight>,
        .touched = forward<&ItemGenerator::onClicked>,
    };
}

void CardList::setRows(std::vector<Row> rows, std::optional<float> depth) {
    m_rows = std::move(rows);
    if (depth) {
        // Binding has effects, such as using up a song's opening animation: not for rows that nobody sees.
        m_placing = true;
        // The first reload measures the new rows, on which minOffset() depends. With a minimum of
        // -800 and a depth of 200 the offset becomes -600.
        reload();
        setOffset({0, minOffset().y + *depth});
        m_placing = false;
    }
    reload();
}

void CardList::fill(TableCell& cell) const {
    // A copy, since binding a card may change the rows.
    const Row row = m_rows[cell.row()];
    if (m_placing || row.card == eUI::None) {
        return;
    }
    const auto generator = CItemGeneratorManager::instance().productItem(row.card);
    generator->setPosition(cell.size().center());
    cell.addChild(generator, 0, kGeneratorTag);
    if (row.bind) {
        row.bind(*generator);
    } else {
        generator->Notify({});
    }
}

void CardList::onExit() {
    TableView::onExit();
    removeCells();
}

} // namespace melorune
