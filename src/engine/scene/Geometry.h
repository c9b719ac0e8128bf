#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

/// Points, boxes and colours. Lengths are in design units; y points up from the bottom left.
namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    bool operator==(const Vec2&) const = default;
};

/// The anchor in the middle of a node.
inline constexpr Vec2 kCenter{0.5f, 0.5f};

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool empty() const { return size().empty(); }

    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }

    /// The part that lies in both; empty when they do not overlap.
    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
                std::max(0.0f, std::min(top(), other.top()) - bottom)};
    }

    constexpr bool intersects(const Rect& other) const { return !intersection(other).empty(); }
    bool operator==(const Rect&) const = default;
};

/// Opacities and colour channels run from 0 to this.
inline constexpr int kOpaque = 255;

struct Color {
    std::uint8_t r = kOpaque;
    std::uint8_t g = kOpaque;
    std::uint8_t b = kOpaque;
    std::uint8_t a = kOpaque;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, std::uint8_t alpha = kOpaque) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), alpha};
    }

    /// From "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> parse(std::string_view text);

    constexpr Color withAlpha(int alpha) const { return {r, g, b, static_cast<std::uint8_t>(alpha)}; }

    /// Tints one colour by another, channel by channel.
    constexpr Color operator*(Color tint) const {
        const auto product = [](int left, int right) {
            return static_cast<std::uint8_t>((left * right + kOpaque / 2) / kOpaque);
        };
        return {product(r, tint.r), product(g, tint.g), product(b, tint.b), product(a, tint.a)};
    }

    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// The value that lies the share `t` of the way from `from` to `to`.
constexpr float mix(float from, float to, float t) {
    return from * (1 - t) + to * t;
}

constexpr Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {mix(from.x, to.x, t), mix(from.y, to.y, t)};
}

Color mix(Color from, Color to, float t);

/// An affine map: a point goes to `origin + xAxis * x + yAxis * y`.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 apply(Vec2 point) const {
        return {origin.x + xAxis.x * point.x + yAxis.x * point.y,
                origin.y + xAxis.y * point.x + yAxis.y * point.y};
    }

    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;

    /// Applies `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                apply(inner.origin)};
    }

    /// None for a map that squeezes everything flat.
    std::optional<Transform> inverse() const;
};

} // namespace engine
