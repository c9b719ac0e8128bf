#pragma once

#include "battle/commands/CmdManager.h"

// The commands that change how fast the board scrolls.
namespace melorune {

class SpeedCmd : public BaseTimeCmd {
public:
    SpeedCmd(float time, float speed) : BaseTimeCmd(time), m_speed(speed) {}
    void execute() override;
    void toJsonValue(DumpWriter& writer) const override;

protected:
    const char* className() const override { return "SpeedCmd"; }

private:
    float m_speed;
};

/// Brings the board to the speed of a new tempo.
class ChangeBPMCmd : public BaseTimeCmd {
public:
    ChangeBPMCmd(float time, int bpm) : BaseTimeCmd(time), m_bpm(bpm) {}
    void execute() override;
    void toJsonValue(DumpWriter& writer) const override;

protected:
    const char* className() const override { return "ChangeBPMCmd"; }

private:
    int m_bpm;
};

/// Speeds a hall challenge up a little, ten times a second, by its first section's acceleration.
class AutoAccelerateCmd : public BaseTimeCmd {
public:
    static constexpr float kInterval = 0.1f;

    using BaseTimeCmd::BaseTimeCmd;
    void execute() override;
};

} // namespace melorune
