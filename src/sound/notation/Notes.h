#pragma once

#include <array>
#include <string>
#include <string_view>

namespace melorune {

inline constexpr int kNoteCount = 88;

/// The keys of the keyboard, lowest first; "c1" is middle C.
// clang-format off
inline constexpr std::array<std::string_view, kNoteCount> kNoteNames{
    "A-3", "#A-3", "B-3",
    "C-2", "#C-2", "D-2", "#D-2", "E-2", "F-2", "#F-2", "G-2", "#G-2", "A-2", "#A-2", "B-2",
    "C-1", "#C-1", "D-1", "#D-1", "E-1", "F-1", "#F-1", "G-1", "#G-1", "A-1", "#A-1", "B-1",
    "c",   "#c",   "d",   "#d",   "e",   "f",   "#f",   "g",   "#g",   "a",   "#a",   "b",
    "c1",  "#c1",  "d1",  "#d1",  "e1",  "f1",  "#f1",  "g1",  "#g1",  "a1",  "#a1",  "b1",
    "c2",  "#c2",  "d2",  "#d2",  "e2",  "f2",  "#f2",  "g2",  "#g2",  "a2",  "#a2",  "b2",
    "c3",  "#c3",  "d3",  "#d3",  "e3",  "f3",  "#f3",  "g3",  "#g3",  "a3",  "#a3",  "b3",
    "c4",  "#c4",  "d4",  "#d4",  "e4",  "f4",  "#f4",  "g4",  "#g4",  "a4",  "#a4",  "b4",
    "c5"};
// clang-format on

/// Note lengths are counted in units of which this many make a beat.
inline constexpr int kUnitsPerBeat = 32;

/// How long that many units last at a tempo; no time at all without one.
constexpr double secondsOf(double units, int bpm) {
    return bpm > 0 ? 60.0 / bpm * units / kUnitsPerBeat : 0.0;
}

/// A longer note string, of many hours, is refused.
inline constexpr int kMaxStringUnits = 1 << 20;

/// How long the sample of a note lasts.
inline constexpr float kNoteSeconds = 1.2f;

/// The volume of a note in a section whose volume factor is 1.
inline constexpr float kNoteVolume = 0.3f;

/// The asset folder of the note samples.
inline constexpr std::string_view kNoteSampleFolder = "res/music";

/// The asset that holds the sample of the named note.
inline std::string noteSamplePath(std::string_view name) {
    return std::string(kNoteSampleFolder) + "/" + std::string(name) + ".mp3";
}

/// The units that a length letter (H to P) or a rest letter (Q to Y) stands for; 0 for any other character.
constexpr int lengthLetterUnits(char letter) {
    return letter >= 'H' && letter <= 'P' ? 1 << ('P' - letter) : 0;
}
constexpr int restLetterUnits(char letter) {
    return letter >= 'Q' && letter <= 'Y' ? 1 << ('Y' - letter) : 0;
}

} // namespace melorune
