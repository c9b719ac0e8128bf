/*
 * Reads, writes and joins pictures held as rows of four-byte pixels. SDL_image handles the files,
 * and load() brings what it reads to the one layout that save() and paste() work on. A new picture
 * starts fully transparent, so whatever paste() does not cover stays so.
 */
#include "Picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace melorune {
namespace {

constexpr int kJpegQuality = 95;
constexpr int kBitsPerPixel = 32;

using Surface =
    std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

} // namespace

Picture::Picture(int width, int height) : m_width(width), m_height(height), m_pixels(width * height) {}

std::optional<Picture> Picture::load(const std::filesystem::path& file) {
    const Surface loaded(IMG_Load(file.c_str()));
    if (!loaded) {
        return std::nullopt;
    }
    Picture picture(loaded->w, loaded->h);
    // RGBA32 names the order of the bytes in memory on every platform, which is that of Pixel.
    if (SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                          SDL_PIXELFORMAT_RGBA32, picture.m_pixels.data(), picture.pitch()) != 0) {
        return std::nullopt;
    }
    return picture;
}

bool Picture::save(const std::filesystem::path& file) const {
    // SDL wants pixels it may write to, and save() is const, so it gets a copy. The surface only
    // borrows that copy, which has to be declared first to outlive it.
    std::vector<Pixel> pixels = m_pixels;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), m_width, m_height, kBitsPerPixel,
                                                             pitch(), SDL_PIXELFORMAT_RGBA32));
    if (file.extension() == ".jpg") {
        return IMG_SaveJPG(surface.get(), file.c_str(), kJpegQuality) == 0;
    }
    return IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

void Picture::paste(const Picture& source, int left, int top, int border) {
    // A source 10 wide with a border of 2, pasted at 5, fills columns 3 to 16. The caller leaves
    // that room, as at() does not clamp.
    for (int y = -border; y < source.m_height + border; ++y) {
        for (int x = -border; x < source.m_width + border; ++x) {
            at(left + x, top + y) = source.nearest(x, y);
        }
    }
}

const Picture::Pixel& Picture::nearest(int x, int y) const {
    return m_pixels[std::clamp(y, 0, m_height - 1) * m_width + std::clamp(x, 0, m_width - 1)];
}

} // namespace melorune
