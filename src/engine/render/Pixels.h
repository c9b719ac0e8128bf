#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, alpha), premultiplied.
struct Pixels {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes{};

    bool empty() const { return bytes.empty(); }

    /// Reads a picture file by its full path. A failure is reported as bad content and gives an empty one.
    static Pixels decode(const std::string& path);
};

} // namespace engine
