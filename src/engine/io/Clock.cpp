/*
 * Serves the time from the system clock or, once set by hand, from a stored count of microseconds.
 * The coarser readings derive from the microsecond one, so all three switch together.
 */
#include "engine/io/Clock.h"

#include <atomic>

namespace engine::clock {
namespace {

using std::chrono::duration_cast;
using std::chrono::microseconds;

std::atomic<bool> isSetByHand = false;
std::atomic<std::int64_t> handMicroseconds = 0;

} // namespace

std::int64_t unixMicroseconds() {
    if (isSetByHand) {
        return handMicroseconds;
    }
    return duration_cast<microseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t unixMilliseconds() {
    return duration_cast<std::chrono::milliseconds>(microseconds(unixMicroseconds())).count();
}

std::int64_t unixSeconds() {
    return duration_cast<std::chrono::seconds>(microseconds(unixMicroseconds())).count();
}

void setByHand(std::int64_t unixSeconds) {
    // The time is stored before the flag, so a thread that sees the flag also sees the new time.
    handMicroseconds = microseconds(std::chrono::seconds(unixSeconds)).count();
    isSetByHand = true;
}

void advance(microseconds duration) {
    handMicroseconds += duration.count();
}

void followSystem() {
    isSetByHand = false;
}

} // namespace engine::clock
