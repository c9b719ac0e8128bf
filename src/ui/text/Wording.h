#pragma once

#include <cstdint>
#include <string>

// How figures are shown on more than one screen.
namespace melorune {

/// A countdown, as in "02:05". Whole hours are left out.
std::string minutesAndSeconds(int seconds);

/// The seconds from now to the last second of the local day in which `when` lies; 0 once it has come.
int secondsUntilDayEnds(std::int64_t when);
/// The same, as in "03:05:09", with `extraSeconds` added.
std::string timeUntilDayEnds(std::int64_t when, int extraSeconds = 0);

/// A speed in tiles a second, as in "5.100".
std::string speedText(float speed);

/// How full a bar is. At the top level nothing more is needed, and the bar stays empty.
float fractionOf(int have, int needed);

} // namespace melorune
