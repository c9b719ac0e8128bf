#pragma once

#include "engine/scene/Geometry.h"

#include <string>

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set.
struct TextStyle {
    /// A name from "fonts/fonts.json": "regular", "medium", "bold", "light", "condensed", "condensed-bold",
    /// or one of the font file names listed there.
    std::string font = "regular";
    float size = 28;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// The room for the text; a side of 0 is open.
    Size box{};
    /// Whether lines break at the box's width. Without it only a line feed starts a line.
    bool wrap = true;
    /// A factor on the distance between lines.
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
