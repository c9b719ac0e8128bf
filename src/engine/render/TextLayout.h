#pragma once

#include "engine/render/TextStyle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Typeface;

/// The unit that is shaped, measured and rasterised as one, and shared by all texts that hold it: a word, or
/// a single digit or ideograph, so that a changing score costs nothing new.
struct Word {
    Typeface* face = nullptr;
    std::string text;
    bool rightToLeft = false;
    float width = 0; ///< In units of the font size.
};

/// What laying out needs of a font.
struct WordSource {
    /// The face that has the character, or null.
    std::function<Typeface*(char32_t)> faceFor;
    std::function<std::shared_ptr<const Word>(Typeface&, std::u32string_view, bool rightToLeft)> word;
};

/// A text broken into lines, put in visual order and fitted to its box. It is the same at any window size.
struct TextLayout {
    struct PlacedWord {
        std::shared_ptr<const Word> word;
        Vec2 pen; ///< The left end of its baseline.
    };

    std::vector<PlacedWord> words;
    Size size;
    Rect textBox;
    float shrink = 1;
    int lineCount = 0;
    std::u32string missingGlyphs;

    static TextLayout of(std::u32string_view text, const TextStyle& style, const WordSource& source);
};

} // namespace engine
