#pragma once

#include <chrono>
#include <cstdint>

/// The one source of wall-clock time. It follows the system until a test takes it in hand.
/// Safe from any thread.
namespace engine::clock {

std::int64_t unixMicroseconds();
std::int64_t unixMilliseconds();
std::int64_t unixSeconds();

/// Stops the clock at the given time; from then on only `advance` moves it.
void setByHand(std::int64_t unixSeconds);
/// Moves a clock that was set by hand; does nothing to one that follows the system.
void advance(std::chrono::microseconds duration);
void followSystem();

} // namespace engine::clock
