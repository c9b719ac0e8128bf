/*
 * Shares ownership of the row through `shared_from_this`, so a `shared_ptr` must already hold it.
 */
#include "battle/commands/RowCmd.h"

#include "battle/model/RowNode.h"

namespace melorune {

RowCmd::RowCmd(float time, RowNode& row) : BaseTimeCmd(time), m_row(row.shared_from_this()) {}

void RowCmd::setRowNode(RowNode& row) {
    m_row = row.shared_from_this();
}

} // namespace melorune
