/*
 * Measures and draws lines of text with one face of a font file, through SDL_ttf. Widths come from
 * a handle kept at one large size without hinting, pictures from a second handle whose size
 * follows the request. Both are opened on first need, and their size, direction and script are
 * state that the calls change, so calls must not overlap.
 */
#include "engine/render/Typeface.h"

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/render/Sdl.h"

#include <SDL_ttf.h>

#include <span>
#include <utility>

namespace engine {
namespace {

// Large, so that rounding to its pixels does not show at any size that is drawn.
constexpr int kMeasuringSize = 512;

// Sizes are whole points of 1/72 inch; a coarse resolution makes a point a fraction of a pixel.
constexpr int kPointsPerPixel = 8;
// 72 / 8 = 9 dots per inch make a point 9/72 = 1/8 of a pixel, so sizes can be set in steps of an
// eighth.
constexpr int kDotsPerInch = 72 / kPointsPerPixel;

// The handle remembers both settings, so they are set before each measurement and each drawing;
// otherwise a text would inherit those of the one before.
void setDirection(TTF_Font* font, bool rightToLeft) {
    TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, rightToLeft ? "Arab" : "Latn");
}

/// Cuts the inked rows out of a surface whose bytes are coverage.
Typeface::Picture inkOf(const SDL_Surface& surface, int baseline) {
    // Rows are `pitch` bytes apart, which may be more than `w`; the span leaves the padding out.
    const auto rowAt = [&surface](std::ptrdiff_t row) {
        return std::span(static_cast<const std::uint8_t*>(surface.pixels) + row * surface.pitch, surface.w);
    };
    const auto blank = [&](int row) { return std::ranges::count(rowAt(row), 0) == surface.w; };
    int top = 0;
    int bottom = surface.h;
    while (top < bottom && blank(top)) {
        ++top;
    }
    while (top < bottom && blank(bottom - 1)) {
        --bottom;
    }
    Pixels pixels{surface.w + 2, bottom - top + 2};
    pixels.bytes.resize(static_cast<std::size_t>(pixels.width) * pixels.height * Pixels::kChannels);
    for (int row = top; row < bottom; ++row) {
        // The two ones skip the clear border: at a width of 10 the first inked row starts at pixel
        // 1 * 10 + 1 = 11.
        auto out =
            pixels.bytes.begin() + ((row - top + 1) * std::ptrdiff_t{pixels.width} + 1) * Pixels::kChannels;
        for (const std::uint8_t coverage : rowAt(row)) {
            out = std::fill_n(out, Pixels::kChannels, coverage);
        }
    }
    // With an ascent of 40 and the first ink in row 12, y is 12 - 1 - 40 = -29, so the picture
    // starts 29 pixels above the baseline.
    return {std::move(pixels), {-1, static_cast<float>(top - 1 - baseline)}};
}

} // namespace

void Typeface::Closer::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

Typeface::Typeface(std::string file, int index) : m_file(std::move(file)), m_index(index) {}

Typeface::Handle Typeface::open() const {
    const std::string path = files().fullPath(m_file);
    Handle font(path.empty() ? nullptr : TTF_OpenFontIndex(path.c_str(), kMeasuringSize, m_index));
    if (!font) {
        log::badContent("font", m_file, path.empty() ? "no such file" : SDL_GetError());
    }
    return font;
}

TTF_Font* Typeface::measuringFont() {
    // Marked as tried before opening, so a font that fails is reported once and gives null from
    // then on.
    if (!std::exchange(m_tried, true)) {
        m_measuring = open();
        if (m_measuring) {
            TTF_SetFontHinting(m_measuring.get(), TTF_HINTING_NONE);
        }
    }
    return m_measuring.get();
}

bool Typeface::has(char32_t character) {
    return measuringFont() && TTF_GlyphIsProvided32(measuringFont(), character) != 0;
}

float Typeface::measure(const std::string& text, bool rightToLeft) {
    int width = 0;
    if (TTF_Font* const font = measuringFont()) {
        setDirection(font, rightToLeft);
        TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    }
    // Scales to a font size of 1: 1024 pixels at size 512 become 2. Without a font the width is 0.
    return static_cast<float>(width) / kMeasuringSize;
}

Typeface::Picture Typeface::rasterize(const std::string& text, bool rightToLeft, float pixelSize) {
    // Asking for the measuring font first keeps a font that failed there from being opened and
    // reported at every drawing.
    if (!m_drawing && measuringFont()) {
        m_drawing = open();
        if (m_drawing) {
            // Sharp along the baseline, yet spaced as it was measured.
            TTF_SetFontHinting(m_drawing.get(), TTF_HINTING_LIGHT_SUBPIXEL);
        }
    }
    TTF_Font* const font = m_drawing.get();
    if (!font) {
        return {};
    }
    // At least one pixel; 20.3 pixels become 162 points, which is 20.25 pixels.
    const int points = std::max(kPointsPerPixel, static_cast<int>(std::lround(pixelSize * kPointsPerPixel)));
    // `m_drawingSize` starts at 0, which `points` never is, so the first drawing always sets the
    // size.
    if (std::exchange(m_drawingSize, points) != points) {
        TTF_SetFontSizeDPI(font, points, kDotsPerInch, kDotsPerInch);
    }
    setDirection(font, rightToLeft);
    // Shaded text has one byte per pixel, running from background to foreground, which is why
    // `inkOf` can read it as coverage.
    const SdlPtr<SDL_Surface> surface(
        TTF_RenderUTF8_Shaded(font, text.c_str(), {kOpaque, kOpaque, kOpaque, kOpaque}, {0, 0, 0, kOpaque}));
    return surface ? inkOf(*surface, TTF_FontAscent(font)) : Picture{};
}

} // namespace engine
