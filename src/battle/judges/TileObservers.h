#pragma once

#include "battle/judges/TouchObserver.h"

// The judges of the tiles that take more than one plain tap.
namespace melorune {

/// A big tile sounds one note to a tap, and slows the board until its last.
class TouchBigBlockObserver : public TouchObserver {
public:
    void touchCorect(RowNode* row, float time, int column, float ratio) override;
    void touchWrong(RowNode* row, float time, int column, float ratio) override;
};

/// Double and heavy tiles sound when both are tapped, or in halves when the second tap is late.
class DoubleBlockObserver : public TouchObserver {
public:
    void touchCorect(RowNode* row, float time, int column, float ratio) override;
    void touchWrong(RowNode* row, float time, int column, float ratio) override;
};

/// A long tile scores by the rows for which it is held.
class LongBlockObserver : public TouchObserver {
public:
    void touchCorect(RowNode* row, float time, int column, float ratio) override;
    void touchWrong(RowNode* row, float time, int column, float ratio) override;
    void touchCorectFinish(RowNode* row, float time) override;
};

/// After one tap in ten, turns the top row into a bomb if it is a normal tile. No kind of run uses it.
class CreateBombObserver : public TouchObserver {
public:
    void touchCorect(RowNode* row, float time, int column, float ratio) override;
};

} // namespace melorune
