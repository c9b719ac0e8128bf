#pragma once

namespace engine {

enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha, DestinationAlpha, DestinationColor };

/// The weights of what is drawn and of what is there already. Colours are premultiplied by their alpha.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

inline constexpr Blend kAdditive{BlendFactor::One, BlendFactor::One};

} // namespace engine
