#pragma once

#include "battle/model/RowType.h"
#include "engine/scene/Geometry.h"

#include <string>

namespace melorune {

/// `Over` from a death until it is continued, and after the end.
enum class SettlementState { Ready, Running, Over };

/// The bonus stage has just begun, or the endless passes have.
enum class BannerCue { None, BonusTime, EndlessRush };

/// What the in-play display is handed after every change of the run.
struct BattleHudInfo {
    int score = 0;
    int bpm = 0;
    int levelId = 0;
    std::string songName;
    int grade = 0;
    int points = 0;                  ///< What the last operation scored, if that was a long or big tile.
    engine::Vec2 touch;              ///< Where a big tile or a reward has just been tapped; (0, 0) otherwise.
    RowType rowType = RowType::None; ///< The kind of the last operation.
    bool arena = false;
    SettlementState runState = SettlementState::Ready;
    float arenaSpeed = 0; ///< Tiles a second, to three decimals.
    BannerCue banner = BannerCue::None;
    bool bonusStage = false; ///< Whether the last operation was a pick-up in the bonus stage.
};

} // namespace melorune
