#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace melorune {

/// A balance after a gain or, with a negative change, a spend: never below 0, and it never wraps round.
constexpr int addToBalance(int balance, std::int64_t change) {
    return static_cast<int>(std::clamp<std::int64_t>(balance + change, 0, std::numeric_limits<int>::max()));
}

/// A score times its table factor, in single precision, but no more than `cap`.
constexpr double cappedEarnings(int score, float factor, int cap) {
    return std::min<double>(static_cast<float>(score) * factor, cap);
}

} // namespace melorune
