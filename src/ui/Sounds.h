#pragma once

/// The effects that several screens play.
namespace melorune::sound {

inline constexpr const char* kLife = "res/Audio/Life.mp3";
inline constexpr const char* kMoney = "res/Audio/Money.mp3";
inline constexpr const char* kDiamond = "res/Audio/Diamond.mp3";
inline constexpr const char* kNewBest = "res/Audio/NewBest.mp3";

} // namespace melorune::sound
