#pragma once

#include "battle/model/BattleNode.h"

namespace melorune {

/// Something that the model leaves for the views to show.
class DisplayTaskNode : public BattleNode {
protected:
    const char* className() const override { return "DisplayTaskNode"; }
};

/// The record of one tap on a row.
class RowTaskNode : public DisplayTaskNode {
public:
    RowTaskNode(float time, int column) : time(time), column(column) {}

    const float time;
    const int column;

protected:
    const char* className() const override { return "RowTaskNode"; }
};

enum class BGAnimationType {
    Transition,  ///< The bridge out of a section.
    Loop,        ///< The ground of the next section.
    BonusBegins, ///< The bonus stage begins; the ground stays.
    BonusEnds,   ///< The song enters again; the ground stays.
};

/// A pending change of the background.
class BackgroundTaskNode : public DisplayTaskNode {
public:
    static constexpr int kNoAnimation = -1;

    BackgroundTaskNode(BGAnimationType type, int animationId) : type(type), animationId(animationId) {}

    const BGAnimationType type;
    const int animationId;

protected:
    const char* className() const override { return "BackgroundTaskNode"; }
};

/// A strip of cloud that sinks over the board and rises again. A run has one only when it is registered
/// with the field.
class CloudNode : public BattleNode {
public:
    static constexpr float kPeriod = 5;

    float progress = 1; ///< 0 at its lowest, 1 above the board.
    float phase = 0;    ///< Seconds into the period.
};

} // namespace melorune
