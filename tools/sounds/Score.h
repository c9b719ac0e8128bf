#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace melorune {

/// A preset of the sound font, by its General MIDI program.
struct Instrument {
    std::string_view name;
    int program = 0;
    /// How long a note is left to ring beyond its written length.
    double ringSeconds = 0;
};

/// The MIDI key of the keyboard's lowest note.
inline constexpr int kLowestKey = 21;

/// A short piece for a few instruments. docs/sounds.md describes its text.
struct Score {
    struct Voice {
        Instrument instrument;
        int pan = 0;
    };

    struct Note {
        int voice = 0;
        int key = 0;
        int velocity = 0;
        double start = 0; ///< In seconds, like the end.
        double end = 0;
    };

    std::vector<Voice> voices;
    std::vector<Note> notes;
    double seconds = 0;
    /// Whether what still rings at the end is heard over the beginning.
    bool loops = false;
    /// In decibels above a single note of the keyboard.
    double level = 0;

    /// Names the place of a mistake on the standard error stream, and then gives nothing.
    static std::optional<Score> read(const std::filesystem::path& file);
};

} // namespace melorune
