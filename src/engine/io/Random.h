#pragma once

#include <cstdint>
#include <iterator>
#include <mutex>
#include <random>
#include <utility>

namespace engine {

/// A seeded generator that gives the same sequence with every standard library. Safe from any thread.
class Random {
public:
    explicit Random(std::uint32_t seed);

    void seed(std::uint32_t seed);

    /// A whole number from 0 to 2^31 - 1.
    int next();
    /// A whole number from 0 to `count` - 1; 0 when `count` is not positive.
    int below(int count);
    /// A whole number from `low` to `high`, both included; `low` when `high` is less.
    int between(int low, int high);
    /// A number from `low` up to `high`.
    float real(float low = 0, float high = 1);

    template <typename Range>
    void shuffle(Range& range) {
        for (int left = static_cast<int>(std::size(range)); left > 1; --left) {
            std::swap(range[left - 1], range[below(left)]);
        }
    }

private:
    std::uint32_t draw();

    std::mutex m_mutex;
    std::mt19937 m_generator;
};

/// The shared generator of the living `IoServices`.
Random& random();

} // namespace engine
