#pragma once

#include "engine/io/Text.h"

#include <algorithm>
#include <string>

// How figures are shown on more than one screen.
namespace melorune {

/// A countdown, as in "02:05". Whole hours are left out.
inline std::string minutesAndSeconds(int seconds) {
    constexpr int kSixty = 60;
    seconds = std::max(seconds, 0);
    return engine::format("%02d:%02d", seconds / kSixty % kSixty, seconds % kSixty);
}

/// How full a bar is. At the top level nothing more is needed, and the bar stays empty.
inline float fractionOf(int have, int needed) {
    return needed > 0 ? static_cast<float>(have) / static_cast<float>(needed) : 0;
}

} // namespace melorune
