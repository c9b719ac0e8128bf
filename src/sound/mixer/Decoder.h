#pragma once

#include "sound/mixer/KWavFile.h"

#include <optional>
#include <string_view>

namespace melorune {

/// The rate that every compressed sound is made at.
inline constexpr int kSourceRate = 44100;

/// Decodes at most `frameLimit` frames of an MP3 file, without the silence that its encoder put in front.
/// Nothing unless it holds stereo sound at `kSourceRate`.
std::optional<KWavFile> decodeMusic(std::string_view mp3, int frameLimit);

/// The sound at another rate, by linear interpolation. It may gain up to 20 ms of silence at its end.
KWavFile resampleMusic(KWavFile source, int rate);

} // namespace melorune
