#pragma once

#include "battle/commands/CmdManager.h"
#include "battle/commands/RowCmd.h"

// The commands that carry a touch to the judges, and those that follow one up.
namespace melorune {

class RewardRowNode;
class RowNode;

class TouchCmd : public RowCmd {
public:
    TouchCmd(float time, RowNode& row, int column) : RowCmd(time, row), m_column(column) {}

protected:
    bool isOnBoard() const;
    /// Hands the tap to the judges, unless it is on a tile whose turn has not come.
    void judge(float ratio) const;

    const int m_column;
};

enum class TileTouchType {
    Tap,
    Finish, ///< The finger has left the screen.
};

/// A touch on the scrolling board.
class AcadeTouchCmd : public TouchCmd {
public:
    static constexpr float kMidRow = 0.5f;
    /// The ratio of a tap whose height does not matter. It never picks up a reward.
    static constexpr float kAnywhere = 1;

    /// `ratio` is how far above the row's lower edge the tap lies, in rows.
    AcadeTouchCmd(float time, RowNode& row, int column, float ratio, TileTouchType type)
        : TouchCmd(time, row, column), m_ratio(ratio), m_type(type) {}
    void execute() override;
    void toJsonValue(DumpWriter& writer) const override;

protected:
    const char* className() const override { return "AcadeTouchCmd"; }

private:
    RewardRowNode* isRewardTile() const;

    float m_ratio;
    TileTouchType m_type;
};

/// A tap on a board that waits for the player, where the bottom row is out of play.
class NormalTouchCmd : public TouchCmd {
public:
    using TouchCmd::TouchCmd;
    void execute() override;
};

/// Sounds the first half of a pair of tiles whose second tap is late.
class HalfTouchCmd : public RowCmd {
public:
    using RowCmd::RowCmd;
    void execute() override;

protected:
    const char* className() const override { return "HalfTouchCmd"; }
};

/// Follows the hold of a long tile: sounds its accompaniment, and completes it at its end.
class CheckAccompanyCmd : public RowCmd {
public:
    using RowCmd::RowCmd;
    using RowCmd::setRowNode;
    void execute() override;

protected:
    const char* className() const override { return "CheckAccompanyCmd"; }

private:
    void playMarkersUpTo(float held) const;
    bool isOver() const;
};

} // namespace melorune
