/*
 * Holds the longer routines behind the colour and transform types: reading and mixing colours,
 * boxing a mapped rectangle and inverting a map.
 */
#include "engine/scene/Geometry.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::parse(std::string_view text) {
    constexpr std::size_t kPlainLength = std::string_view("#RRGGBB").size();
    constexpr std::size_t kAlphaLength = std::string_view("#RRGGBBAA").size();
    if (!text.starts_with('#') || (text.size() != kPlainLength && text.size() != kAlphaLength)) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const char* const end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12G456" ends early and is
    // refused. Eight digits at most always fit the 32 bits.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        return std::nullopt;
    }
    // "#11223380" splits into 0x112233 and the alpha 0x80.
    return text.size() == kPlainLength ? hex(value) : hex(value >> 8, static_cast<std::uint8_t>(value));
}

Color mix(Color from, Color to, float t) {
    const auto channel = [t](float start, float end) {
        // A share outside 0 to 1 overshoots: 200 to 255 at 1.5 gives 282.5, which would wrap round
        // in a byte without the clamp.
        return static_cast<std::uint8_t>(std::clamp<long>(std::lround(mix(start, end, t)), 0, kOpaque));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin());
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // An axis that points left or down moves the corner by its negative part; the lengths add up
    // regardless of sign.
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

std::optional<Transform> Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Besides zero this turns away infinite, NaN and subnormal determinants.
    if (!std::isnormal(determinant)) {
        return std::nullopt;
    }
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The result's origin is still zero here, so `apply` uses the inverted axes alone.
    result.origin = -result.apply(origin);
    return result;
}

} // namespace engine
