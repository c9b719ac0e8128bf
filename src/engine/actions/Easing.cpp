/*
 * Maps a share of time to a share of progress through a table of curve functions, indexed by Ease
 * and searched by name. Most curves are written for one end, and two templates derive the mirrored
 * and the symmetric forms.
 */
#include "engine/actions/Easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

using Curve = float (*)(float);

constexpr float kPi = std::numbers::pi_v<float>;

float linear(float t) {
    return t;
}

float cubic(float t) {
    return t * t * t;
}

float sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

// Dips to about -0.1 near t = 0.42 before it climbs to 1.
float back(float t) {
    constexpr float kTenthOvershoot = 1.70158f;
    return t * t * ((kTenthOvershoot + 1) * t - kTenthOvershoot);
}

// Comes out near 1.0005 at t = 1; ease returns the exact 1 there.
float elasticOut(float t) {
    constexpr float kPeriod = 0.3f;
    constexpr float kHalvings = 10;
    return 1 - std::exp2(-kHalvings * t) * std::cos(t * 2 * kPi / kPeriod);
}

// One fall and three hops, each half as long as the one before.
float bounceOut(float t) {
    constexpr float kLengthInFalls = 2.75f;
    // Starting at 1 enters the first hop at its top, leaving just the fall. For t = 0.5 the time
    // is 2.375; taking off the first hop leaves 0.375 in one with half length 0.5, which gives
    // about 0.77.
    float time = t * kLengthInFalls + 1;
    float halfHop = 1;
    while (time > 2 * halfHop) {
        time -= 2 * halfHop;
        halfHop /= 2;
    }
    return 1 - time * (2 * halfHop - time);
}

template <Curve In>
float reversed(float t) {
    return 1 - In(1 - t);
}

template <Curve In>
float bothEnds(float t) {
    // The first half runs the curve at double speed and half height, the second its mirror image,
    // so both meet at 0.5.
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct NamedCurve {
    std::string_view name;
    Curve curve;
};

// In the order of `Ease`.
constexpr std::array<NamedCurve, 11> kCurves{{
    {"linear", linear},
    {"in", cubic},
    {"out", reversed<cubic>},
    {"inOut", bothEnds<cubic>},
    {"sineIn", sine},
    {"sineOut", reversed<sine>},
    {"sineInOut", bothEnds<sine>},
    {"backIn", back},
    {"backOut", reversed<back>},
    {"elasticOut", elasticOut},
    {"bounceOut", bounceOut},
}};

} // namespace

float ease(Ease curve, float t) {
    if (t <= 0) {
        return 0;
    }
    return t >= 1 ? 1 : kCurves[static_cast<std::size_t>(curve)].curve(t);
}

// Names must match exactly. The index found becomes the enumerator, so reordering the table would
// change what names mean.
std::optional<Ease> easeNamed(std::string_view name) {
    for (std::size_t index = 0; index < kCurves.size(); ++index) {
        if (kCurves[index].name == name) {
            return static_cast<Ease>(index);
        }
    }
    return std::nullopt;
}

} // namespace engine
