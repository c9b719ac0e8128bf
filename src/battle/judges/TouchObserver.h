#pragma once

#include "battle/model/RowType.h"

namespace melorune {

class RewardRowNode;
class RowNode;

/// A judge of taps. Every judge is told of every tap, and acts on the kinds of row that it knows.
class TouchObserver {
public:
    virtual ~TouchObserver() = default;

    /// A tap on a tile of the first untouched row, `ratio` rows above its lower edge.
    virtual void touchCorect(RowNode* row, float time, int column, float ratio) = 0;
    /// A tap on an empty cell of an untouched row.
    virtual void touchWrong(RowNode* /*row*/, float /*time*/, int /*column*/, float /*ratio*/) {}
    /// The hold of a row has ended.
    virtual void touchCorectFinish(RowNode* /*row*/, float /*time*/) {}
    virtual void touchReward(RowNode* /*row*/, float /*time*/, RewardRowNode* /*reward*/) {}

protected:
    /// Notes a correct tap on the row and among the field's latest.
    static void recordTap(RowNode& row, float time, int column);
    /// A wrong tap counts only while the board moves: waiting for the start or a resume is safe.
    static void endRunOnWrongTap(RowNode& row, RowType kind, int column);
};

} // namespace melorune
