#pragma once

#include "engine/render/Pixels.h"
#include "engine/scene/Geometry.h"

#include <memory>
#include <string>

struct _TTF_Font;

namespace engine {

/// One face of a font file, opened on first use. All faces share one library and so need one lock.
class Typeface {
public:
    /// A line of glyphs, white on a transparent ground, with a clear pixel all round.
    struct Picture {
        Pixels pixels;
        Vec2 offset; ///< Of the top left pixel from the start of the baseline; y counts down.
    };

    Typeface(std::string file, int index);

    bool has(char32_t character);
    /// The width of the shaped text, in units of the font size.
    float measure(const std::string& text, bool rightToLeft);
    Picture rasterize(const std::string& text, bool rightToLeft, float pixelSize);

private:
    struct Closer {
        void operator()(_TTF_Font* font) const;
    };
    using Handle = std::unique_ptr<_TTF_Font, Closer>;

    Handle open() const;
    _TTF_Font* measuringFont();

    std::string m_file;
    int m_index;
    bool m_tried = false;
    // Two handles, because changing a handle's size empties its glyph cache.
    Handle m_measuring;
    Handle m_drawing;
    int m_drawingSize = 0;
};

} // namespace engine
