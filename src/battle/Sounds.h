#pragma once

#include <array>

// What a run plays besides the song's notes.
namespace melorune {

inline constexpr std::array kDeathChord{"res/music/c.mp3", "res/music/e.mp3", "res/music/g.mp3"};
inline constexpr const char* kBonusMusic = "Audio/Pass1.mp3";

} // namespace melorune
