#pragma once

#include "battle/commands/CmdManager.h"
#include "battle/commands/RowCmd.h"
#include "battle/model/TaskNodes.h"

// The commands that move the board, and those that fall due when it has scrolled some way.
namespace melorune {

class RowNode;

/// The bottom row has left the board: that is a miss, or the next row enters.
class AutoMoveCmd : public BaseTimeCmd {
public:
    using BaseTimeCmd::BaseTimeCmd;
    void execute() override;

    /// Queues the mover of the bottom row and, for a long tile that is not pressed yet, its death.
    static void watchBottomRow(float now);
    /// The same after the board's speed or position has changed, and the background's cues with it.
    static void retimeBoard(float now);

    /// Queues the taps that play the row without a fault.
    static void cheat(RowNode& row, float time);

protected:
    const char* className() const override { return "AutoMoveCmd"; }

private:
    void changeStageAfter(const RowNode& leaving) const;
    void changeBattleToBounus() const;
    void changeBounusToBattle() const;
    void cueBackground() const;
};

/// A long tile has scrolled too far without being pressed.
class LongDeadCmd : public RowCmd {
public:
    /// `startDistance` is the field's distance when the tile reached the board's lower edge.
    LongDeadCmd(float time, float startDistance, RowNode& row)
        : RowCmd(time, row), m_startDistance(startDistance) {}
    void execute() override;
    void toJsonValue(DumpWriter& writer) const override;

    void setStartDis(float startDistance) { m_startDistance = startDistance; }
    /// Watches that tile in place of the one before.
    using RowCmd::setRowNode;

protected:
    const char* className() const override { return "LongDeadCmd"; }

private:
    float m_startDistance;
};

/// Leaves a change of the background for the battle scene.
class AddBGTaskCmd : public BaseTimeCmd {
public:
    /// Due `length` rows after `startDistance`, if the board keeps the speed that it has at `now`.
    AddBGTaskCmd(float now, float startDistance, float length, BGAnimationType type, int animationId);
    void execute() override;
    /// Queues the same task in its slot anew, for the speed at `now`.
    void retime(float now) const;
    void toJsonValue(DumpWriter& writer) const override;

protected:
    const char* className() const override { return "AddBGTaskCmd"; }

private:
    float m_startDistance;
    float m_length;
    BGAnimationType m_type;
    int m_animationId;
};

/// Rows of the bonus stage enter from now on.
class BounusStageCmd : public BaseTimeCmd {
public:
    using BaseTimeCmd::BaseTimeCmd;
    void execute() override;
};

/// The song enters again, from its start and without end.
class BackToBattleCmd : public BaseTimeCmd {
public:
    using BaseTimeCmd::BaseTimeCmd;
    void execute() override;
};

/// A mover for a board that waits for the player: it stops at a tile that is not tapped yet.
class StopMovingCmd : public BaseTimeCmd {
public:
    using BaseTimeCmd::BaseTimeCmd;
    void execute() override;
};

/// Moves the field's cloud a little, again and again.
class MoveCloudCmd : public BaseTimeCmd {
public:
    using BaseTimeCmd::BaseTimeCmd;
    void execute() override;
};

} // namespace melorune
