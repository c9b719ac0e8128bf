#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace melorune {

/// A rectangle of pixels with straight alpha, the top row first.
class Picture {
public:
    Picture(int width, int height);

    static std::optional<Picture> load(const std::filesystem::path& file);

    /// Writes a JPEG when the name ends in ".jpg", else a PNG.
    bool save(const std::filesystem::path& file) const;

    int width() const { return m_width; }
    int height() const { return m_height; }

    /// Copies `source` to (left, top) and repeats its edge pixels `border` times on every side, so that
    /// filtering never reaches a neighbour.
    void paste(const Picture& source, int left, int top, int border);

private:
    struct Pixel {
        std::uint8_t red = 0;
        std::uint8_t green = 0;
        std::uint8_t blue = 0;
        std::uint8_t alpha = 0;
    };

    Pixel& at(int x, int y) { return m_pixels[y * m_width + x]; }
    const Pixel& nearest(int x, int y) const;
    int pitch() const { return m_width * static_cast<int>(sizeof(Pixel)); }

    int m_width;
    int m_height;
    std::vector<Pixel> m_pixels;
};

} // namespace melorune
