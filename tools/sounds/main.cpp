// Renders the game's sounds with a sound font:
//   melorune-sounds FONT notes ASSETS           the 88 notes and their version, below the asset folder
//   melorune-sounds FONT SCORE OUTPUT.mp3       one score

#include "Synthesiser.h"

#include "sound/notation/Notes.h"

#include <algorithm>
#include <fstream>
#include <iostream>

namespace melorune {
namespace {

using std::filesystem::path;

/// The loudest 300 ms of a note, in decibels below full scale. Scores are levelled against it.
constexpr double kNoteDecibels = -14;
constexpr int kNoteVelocity = 88;
constexpr double kNoteFadeSeconds = 0.55;
constexpr double kNoteReverb = 0.2;
constexpr double kScoreReverb = 0.5;
constexpr double kScoreFadeShare = 0.35;
constexpr double kLongestScoreFadeSeconds = 1.5;

bool save(const path& file, const std::optional<std::string>& contents) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!contents || !(std::ofstream(file, std::ios::binary) << *contents << std::flush)) {
        std::cerr << file.string() << ": cannot be written\n";
        return false;
    }
    return true;
}

bool renderNotes(Synthesiser& synthesiser, const path& assets) {
    std::string allNotes;
    for (int index = 0; index < kNoteCount; ++index) {
        Recording note = synthesiser.play(
            {.voices = {{}},
             .notes = {{.key = kLowestKey + index, .velocity = kNoteVelocity, .end = kNoteSeconds}},
             .seconds = kNoteSeconds});
        note.trimLeadingSilence();
        note.fadeOutAt(kNoteSeconds, kNoteFadeSeconds);
        note.normalise(kNoteDecibels);
        const std::optional<std::string> mp3 = note.encode();
        if (!save(assets / noteSamplePath(kNoteNames.at(index)), mp3)) {
            return false;
        }
        allNotes += *mp3;
    }
    // The version follows the sound, so that no player is left with a cache of older notes.
    const std::string version = std::to_string(std::hash<std::string>{}(allNotes));
    return save(assets / "res/musicsrc.json", R"({"src_vesion": ")" + version + "\"}\n");
}

bool renderScore(Synthesiser& synthesiser, const path& source, const path& output) {
    const std::optional<Score> score = Score::read(source);
    if (!score) {
        return false;
    }
    Recording sound;
    if (score->notes.empty()) {
        sound.samples.resize(Recording::samplesIn(score->seconds));
        return save(output, sound.encode());
    }
    sound = synthesiser.play(*score);
    if (score->loops) {
        sound.wrapAt(score->seconds);
    } else {
        sound.fadeOutAt(score->seconds, std::min(score->seconds * kScoreFadeShare, kLongestScoreFadeSeconds));
    }
    sound.normalise(kNoteDecibels + score->level);
    return save(output, sound.encode());
}

bool render(const path& font, const path& source, const path& output) {
    const bool notes = source == "notes";
    Synthesiser synthesiser(notes ? kNoteReverb : kScoreReverb);
    return synthesiser.load(font) &&
           (notes ? renderNotes(synthesiser, output) : renderScore(synthesiser, source, output));
}

} // namespace
} // namespace melorune

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: melorune-sounds FONT notes ASSETS | melorune-sounds FONT SCORE OUTPUT.mp3\n";
        return 2;
    }
    return melorune::render(argv[1], argv[2], argv[3]) ? 0 : 1;
}
