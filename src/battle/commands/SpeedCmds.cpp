/*
 * Timed commands that change the scroll speed. The tempo and acceleration commands work out a
 * speed and leave it to a SpeedCmd for the same time, which sets it on the field before the
 * board's moves are retimed.
 */
#include "battle/commands/SpeedCmds.h"

#include "battle/CBattleSettlement.h"
#include "battle/CBlockCell.h"
#include "battle/DumpWriter.h"
#include "battle/commands/ScrollCmds.h"
#include "battle/model/BattleField.h"
#include "core/CLogic.h"
#include "sound/KMusicPlayer.h"

namespace melorune {

void SpeedCmd::execute() {
    field().setSpeed(time(), m_speed);
    AutoMoveCmd::retimeBoard(time());
}

void SpeedCmd::toJsonValue(DumpWriter& writer) const {
    BaseTimeCmd::toJsonValue(writer);
    writer.field("speed", m_speed);
}

void ChangeBPMCmd::execute() {
    field().setTempo(m_bpm, field().beatsPerRow());
    logic().settlement().SetBpm(m_bpm);
    schedule<SpeedCmd>(time(), field().baseSpeed());
}

void ChangeBPMCmd::toJsonValue(DumpWriter& writer) const {
    BaseTimeCmd::toJsonValue(writer);
    writer.field("bpm", m_bpm);
}

void AutoAccelerateCmd::execute() {
    const float speed = field().speed() + field().song().section(0).acceleration * kInterval;
    // Turns rows a second into beats a minute: 8 rows a second at 0.25 beats a row give 120. The
    // cast drops any fraction.
    field().player().setBpm(static_cast<int>(speed * field().beatsPerRow() * BattleSong::kSecondsPerMinute));
    field().player().UpdateTime(0);
    logic().settlement().AddOperate({.speed = speed});
    schedule<SpeedCmd>(time(), speed);
    schedule<AutoAccelerateCmd>(time() + kInterval);
}

} // namespace melorune
