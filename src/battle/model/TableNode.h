#pragma once

#include "battle/model/RowNode.h"

namespace melorune {

/// The rows that scroll down the board, the bottom row first.
class TableNode : public NodeList<RowNode> {
public:
    /// Null when every row is touched.
    RowNode* firstUntouched() const {
        return find([](const RowNode& row) { return !row.getIsTouched(); });
    }

    /// The rows between the bottom row's lower edge and that of `row`, or the table's top for null.
    float heightBelow(const RowNode* row) const {
        float height = 0;
        for (int index = 0; index < size() && &(*this)[index] != row; ++index) {
            height += (*this)[index].getHeight();
        }
        return height;
    }

    /// Set by the tap that starts the run.
    bool moving = false;
    /// How far the bottom row had scrolled below the board at the last update time.
    float scrollOffset = 0;

protected:
    const char* className() const override { return "TableNode"; }
};

} // namespace melorune
