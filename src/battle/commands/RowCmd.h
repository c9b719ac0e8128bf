#pragma once

#include "battle/commands/BaseTimeCmd.h"

#include <memory>

namespace melorune {

class RowNode;

/// A command about one row, which it keeps alive.
class RowCmd : public BaseTimeCmd {
public:
    RowCmd(float time, RowNode& row);

protected:
    RowNode& row() const { return *m_row; }
    /// Follows that row in place of the one before. Commands that may be handed another row make it public.
    void setRowNode(RowNode& row);

private:
    std::shared_ptr<RowNode> m_row;
};

} // namespace melorune
