#pragma once

#include "engine/widgets/TableView.h"
#include "ui/cards/ItemGenerator.h"

#include <optional>

namespace melorune {

/// A scrolling list whose rows are cards from the pool.
class CardList : public engine::TableView {
public:
    struct Row {
        /// `eUI::None` leaves the row empty.
        eUI card = eUI::None;
        /// Hands the card its data whenever the row comes into view; without it the card gets none.
        std::function<void(ItemGenerator&)> bind{};
        /// By default the card's own.
        std::optional<float> height{};
    };

    /// A row whose card is handed a copy of `record`.
    template <typename Record>
    static Row rowOf(eUI card, Record record, std::optional<float> height = {}) {
        return {card, [record = std::move(record)](ItemGenerator& generator) { generator.Notify(record); },
                height};
    }

    /// `area` is the list's place in its parent.
    explicit CardList(engine::Rect area);

    const std::vector<Row>& rows() const { return m_rows; }
    /// Shows them scrolled to `depth`, or else as far as the former rows were. Only the rows that are then in
    /// view are bound.
    void setRows(std::vector<Row> rows, std::optional<float> depth = {});

    /// How far the list is scrolled from its top.
    float depth() const { return offset().y - minOffset().y; }

protected:
    /// Gives the cards back before the clean-up reaches them, for they live on in the pool.
    void onExit() override;

private:
    static engine::TableSource sourceFor(const CardList* list);
    void fill(engine::TableCell& cell) const;

    std::vector<Row> m_rows;
    bool m_placing = false;
};

} // namespace melorune
