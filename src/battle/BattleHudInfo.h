#pragma once

#include "engine/scene/Geometry.h"

#include <string>

namespace melorune {

enum class RowType { None = 0, Big = 6, RewardCoin = 10, RewardLife = 11 };
enum class SettlementState { Ready, Running, Over };
enum class BannerCue { None, BonusTime, EndlessRush };

/// What the in-play display shows.
struct BattleHudInfo {
    int score = 0;
    int bpm = 0;
    int levelId = 0;
    std::string songName;
    int grade = 0;
    int points = 0;
    engine::Vec2 touch;
    RowType rowType = RowType::None;
    bool arena = false;
    SettlementState runState = SettlementState::Ready;
    float arenaSpeed = 0;
    BannerCue banner = BannerCue::None;
};

} // namespace melorune
