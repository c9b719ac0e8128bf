#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The curves by which a motion gathers and loses speed. The plain three are cubic.
enum class Ease {
    Linear,
    In,
    Out,
    InOut,
    SineIn,
    SineOut,
    SineInOut,
    BackIn,
    BackOut,
    ElasticOut,
    BounceOut
};

/// The progress at the share `t` of the time: exactly 0 at 0 and 1 at 1; some curves overshoot between.
float ease(Ease curve, float t);

/// The curve with an enumerator's name in lower camel case: "linear", "out", "backOut".
std::optional<Ease> easeNamed(std::string_view name);

} // namespace engine
