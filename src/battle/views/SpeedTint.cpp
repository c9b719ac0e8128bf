/*
 * Judges how fast the player taps and turns it into a tint step for the ground. The tap times give
 * two rates, an average and one for the latest gap, both as shares of the song's rate. A step
 * holds while the average stays near its band and moves only as far as both rates agree, so the
 * step is remembered between calls.
 */
#include "battle/views/SpeedTint.h"

#include "battle/CAnimationManager.h"

namespace melorune {
namespace {

constexpr float kHighestBaseRate = 5;

/// How far the rate may stray from its step, in shares of the base rate, before the step is reconsidered.
constexpr float kSlackBelow = 0.3f;
constexpr float kSlackAbove = 0.1f;

float shareOf(const AnimationRecord& animation, int level) {
    return static_cast<float>(level) / static_cast<float>(animation.levelCount - 1);
}

float getSpeedLimitByLevel(const AnimationRecord& animation, int level) {
    return engine::mix(animation.levelMin, animation.levelMax, shareOf(animation, level));
}

// Counts the limits that the speed has reached. With 5 levels from 1 to 2 the limits are 1, 1.25,
// 1.5 and 1.75, so 1.3 gives level 2.
int getLevelBySpeed(const AnimationRecord& animation, float speed) {
    int level = 0;
    while (level < animation.levelCount - 1 && speed >= getSpeedLimitByLevel(animation, level)) {
        ++level;
    }
    return level;
}

engine::Color getLevelColor(const AnimationRecord& animation, int level) {
    return engine::mix(engine::kWhite, animation.color, std::clamp(shareOf(animation, level), 0.0f, 1.0f));
}

} // namespace

std::optional<engine::Color> SpeedTint::update(const AnimationRecord& animation, std::span<const float> taps,
                                               float songRate, float gameTime) {
    if (animation.levelCount < 2) {
        return std::nullopt;
    }
    const float base = std::min(songRate, kHighestBaseRate);
    // Needs two taps or more, and a time after the last but one. Taps at 0, 0.25 and 0.5 at time
    // 0.5, with a base of 4, give 2 / 0.5 / 4 = 1.
    const float average = static_cast<float>(taps.size() - 1) / (gameTime - taps.front()) / base;
    const float instant = 1 / (gameTime - taps[taps.size() - 2]) / base;

    if (average >= getSpeedLimitByLevel(animation, std::max(m_level - 1, 0)) - kSlackBelow &&
        average <= getSpeedLimitByLevel(animation, m_level) + kSlackAbove) {
        if (m_level == 0 || m_upgraded || gameTime - m_levelTime <= animation.upgradeTime) {
            return std::nullopt;
        }
        m_upgraded = true;
        return getLevelColor(animation, m_level + animation.upgradeLevel);
    }

    // The step moves only as far as both measures agree.
    const auto [lower, higher] =
        std::minmax({getLevelBySpeed(animation, average), getLevelBySpeed(animation, instant)});
    // From step 2, levels 3 and 4 lead to 3, while 1 and 4 leave it at 2.
    const int level = std::clamp(m_level, lower, higher);
    if (level == m_level) {
        return std::nullopt;
    }
    m_level = level;
    m_levelTime = gameTime;
    m_upgraded = false;
    return getLevelColor(animation, level);
}

} // namespace melorune
