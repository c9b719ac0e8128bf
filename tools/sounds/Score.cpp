/*
 * Reads a score's text into notes timed in seconds. Score::read() strips comments and hands over
 * one word at a time; Reader takes any further words a directive needs from the same line. Tempo,
 * velocity and note length stay in force until changed, even into the next voice, so order
 * matters: a tempo has to stand before the notes and the loop it is to govern.
 */
#include "Score.h"

#include "sound/notation/Notes.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace melorune {
namespace {

constexpr std::array<Instrument, 11> kInstruments{{
    {"piano", 0, 0.15},
    {"celesta", 8, 1.0},
    {"glockenspiel", 9, 1.5},
    {"musicbox", 10, 1.0},
    {"vibraphone", 11, 0.8},
    {"marimba", 12, 0.5},
    {"pizzicato", 45, 0.2},
    {"harp", 46, 1.2},
    {"timpani", 47, 1.0},
    {"strings", 49, 0.05},
    {"horn", 60, 0},
}};

/// The MIDI channels below the one for drums.
constexpr std::size_t kMostVoices = 9;
constexpr int kLoudestVelocity = 127;
constexpr double kSecondsPerMinute = 60;

/// A positive number such as "2", "1.5" or "1/3".
std::optional<double> parseBeats(const std::string& text) {
    std::istringstream input(text);
    double beats = 0;
    double divisor = 1;
    input >> beats;
    // "2" hits the end at once; "1/3" goes on to read the divisor. "2x" and "2/" fail here, and
    // "1/3x" fails below, where something is left over.
    if (input && !input.eof() && (input.get() != '/' || !(input >> divisor))) {
        return std::nullopt;
    }
    return input.eof() && beats > 0 && divisor > 0 ? std::optional(beats / divisor) : std::nullopt;
}

class Reader {
public:
    /// Takes in the word and what belongs to it; false when it makes no sense.
    bool read(const std::string& word, std::istream& line) {
        if (word == "tempo") {
            return line >> m_tempo && m_tempo > 0;
        }
        if (word == "level") {
            return static_cast<bool>(line >> m_score.level);
        }
        if (word == "seconds" || word == "loop") {
            m_score.loops = word == "loop";
            line >> m_score.seconds;
            // A loop is counted in beats: at a tempo of 120, "loop 16" lasts 8 seconds.
            m_score.seconds *= m_score.loops ? beatSeconds() : 1;
            return m_score.seconds > 0;
        }
        if (word == "voice") {
            return readVoice(line);
        }
        // Has to follow the test for "voice", which also begins with a v.
        if (word.starts_with('v')) {
            return std::istringstream(word.substr(1)) >> m_velocity && m_velocity > 0 &&
                   m_velocity <= kLoudestVelocity;
        }
        // Bar lines change nothing. Notes need a voice before them, because readNotes() looks at
        // the last one.
        return word == "|" || (!m_score.voices.empty() && readNotes(word));
    }

    const Score& score() const { return m_score; }

private:
    double beatSeconds() const { return kSecondsPerMinute / m_tempo; }

    bool readVoice(std::istream& line) {
        std::string name;
        int pan = 0;
        line >> name >> pan;
        const auto* const instrument = std::ranges::find(kInstruments, name, &Instrument::name);
        if (!line || instrument == kInstruments.end() || m_score.voices.size() == kMostVoices) {
            return false;
        }
        m_score.voices.push_back({*instrument, pan});
        // Each voice starts again from the beginning, so voices sound together rather than one
        // after another.
        m_time = 0;
        return true;
    }

    bool readNotes(const std::string& word) {
        const std::size_t colon = word.find(':');
        // A word without a colon takes the length of the one before.
        const std::optional<double> beats =
            colon == std::string::npos ? m_beats : parseBeats(word.substr(colon + 1));
        if (!beats) {
            return false;
        }
        m_beats = *beats;
        const double start = m_time;
        // Time moves on before the notes are made, and for a rest too. Half a beat at a tempo of
        // 120, begun at 1 second, ends at 1.25, and a vibraphone rings on to 2.05.
        m_time += m_beats * beatSeconds();

        std::istringstream names(word.substr(0, colon));
        for (std::string name; std::getline(names, name, '.') && name != "-";) {
            // The place in the list gives the key, counted up from the lowest: the first name is
            // key 21.
            const auto* const note = std::ranges::find(kNoteNames, name);
            if (note == kNoteNames.end()) {
                return false;
            }
            m_score.notes.push_back({.voice = static_cast<int>(m_score.voices.size()) - 1,
                                     .key = kLowestKey + static_cast<int>(note - kNoteNames.begin()),
                                     .velocity = m_velocity,
                                     .start = start,
                                     .end = m_time + m_score.voices.back().instrument.ringSeconds});
        }
        return true;
    }

    Score m_score;
    double m_tempo = 120;
    int m_velocity = 80;
    double m_beats = 1;
    double m_time = 0;
};

} // namespace

std::optional<Score> Score::read(const std::filesystem::path& file) {
    std::ifstream input(file);
    Reader reader;
    int number = 0;
    for (std::string text; std::getline(input, text);) {
        ++number;
        std::istringstream line(text.substr(0, text.find("//")));
        for (std::string word; line >> word;) {
            if (!reader.read(word, line)) {
                std::cerr << file.string() << ':' << number << ": cannot make sense of \"" << word << "\"\n";
                return std::nullopt;
            }
        }
    }
    // A file that cannot be opened gives no lines and ends here too.
    if (reader.score().seconds <= 0) {
        std::cerr << file.string() << ": has neither \"seconds\" nor \"loop\"\n";
        return std::nullopt;
    }
    return reader.score();
}

} // namespace melorune
