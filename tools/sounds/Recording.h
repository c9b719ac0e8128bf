#pragma once

#include <optional>
#include <string>
#include <vector>

namespace melorune {

/// Stereo sound on its way from the synthesiser to an MP3 file. Full scale is 1.
struct Recording {
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    /// Interleaved.
    std::vector<float> samples;

    static std::size_t samplesIn(double seconds);

    void trimLeadingSilence();
    /// Ends it there, fading to silence over its last `fadeSeconds`.
    void fadeOutAt(double seconds, double fadeSeconds);
    /// Ends it there and adds what followed to its beginning, so that it repeats without a seam.
    void wrapAt(double seconds);
    /// Brings its loudest 300 ms to that level, or as near as its peaks allow.
    void normalise(double decibels);

    /// With the header that tells a decoder where the sound begins and ends.
    std::optional<std::string> encode() const;
};

} // namespace melorune
