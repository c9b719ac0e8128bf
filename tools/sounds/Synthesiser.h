#pragma once

#include "Recording.h"
#include "Score.h"

#include <fluidsynth.h>

#include <memory>

namespace melorune {

/// Plays scores on the instruments of a sound font.
class Synthesiser {
public:
    /// `reverb` runs from 0 for a dry sound to 1.
    explicit Synthesiser(double reverb);

    bool load(const std::filesystem::path& soundFont);
    /// The score, and after it the seconds in which it dies away.
    Recording play(const Score& score);

private:
    void recordUntil(double seconds, Recording& recording);

    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> m_settings;
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> m_synth;
    int m_reverbSend;
};

} // namespace melorune
