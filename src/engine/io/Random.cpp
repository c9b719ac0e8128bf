/*
 * Maps raw 32-bit draws to ranges with its own arithmetic, since the standard distributions may
 * differ between libraries.
 */
#include "engine/io/Random.h"

namespace engine {
namespace {

constexpr int kDrawBits = 32;
constexpr int kFloatBits = 24;

} // namespace

Random::Random(std::uint32_t seed) : m_generator(seed) {}

void Random::seed(std::uint32_t seed) {
    const std::scoped_lock lock(m_mutex);
    m_generator.seed(seed);
}

int Random::next() {
    return static_cast<int>(draw() >> 1);
}

int Random::below(int count) {
    return count > 0 ? between(0, count - 1) : 0;
}

int Random::between(int low, int high) {
    if (high < low) {
        return low;
    }
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    // Scales the draw instead of taking a remainder: for 1 to 6, a draw of 2^31 gives 2^31 * 6 /
    // 2^32 = 3, hence 4. The count is at most 2^32, so the product fits 64 bits.
    return static_cast<int>(low + static_cast<std::int64_t>((draw() * count) >> kDrawBits));
}

float Random::real(float low, float high) {
    const float fraction = static_cast<float>(draw() >> (kDrawBits - kFloatBits)) / (1 << kFloatBits);
    return low + fraction * (high - low);
}

std::uint32_t Random::draw() {
    const std::scoped_lock lock(m_mutex);
    return static_cast<std::uint32_t>(m_generator());
}

} // namespace engine
