/*
 * Turns seconds, speeds and progress into the figures that screens show. The full countdown joins
 * its own hours to the text of the shorter one, so both agree on minutes and seconds.
 */
#include "ui/text/Wording.h"

#include "core/Xtime.h"
#include "engine/io/Text.h"

#include <algorithm>

namespace melorune {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

} // namespace

std::string minutesAndSeconds(int seconds) {
    // Negative input counts as 0, and whole hours drop out: 3725 becomes 125, shown as "02:05".
    seconds = std::max(seconds, 0) % kSecondsPerHour;
    return engine::format("%02d:%02d", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

int secondsUntilDayEnds(std::int64_t when) {
    constexpr std::int64_t kLastSecond = Xtime::kSecondsPerDay - 1;
    // Clamped while still 64 bits wide, so a distant day cannot overflow the int.
    return static_cast<int>(std::clamp<std::int64_t>(
        Xtime::midnightOf(when) + kLastSecond - Xtime::GetGameSecond(), 0, kLastSecond));
}

std::string timeUntilDayEnds(std::int64_t when, int extraSeconds) {
    const int left = secondsUntilDayEnds(when) + extraSeconds;
    return engine::format("%02d:", left / kSecondsPerHour) + minutesAndSeconds(left);
}

std::string speedText(float speed) {
    return engine::format("%.3f", speed);
}

float fractionOf(int have, int needed) {
    return needed > 0 ? static_cast<float>(have) / static_cast<float>(needed) : 0;
}

} // namespace melorune
