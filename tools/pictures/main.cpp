// Finishes the pictures that rsvg-convert has drawn, each as x.png and x@2x.png:
//   melorune-pictures OUTPUT.plist FRAME.png...   packs them into a sheet
//   melorune-pictures OUTPUT.png|jpg PICTURE.png  writes a single picture

#include "Picture.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <span>
#include <string>

namespace melorune {
namespace {

using std::filesystem::path;

constexpr std::array kDensities = {1, 2};
// In pixels of the single density, like every Frame and Extent; writeTexture() multiplies by the
// density.
constexpr int kBorder = 2;
constexpr int kWidthStep = 64;
/// At the double density this is the largest texture that every graphics card takes.
constexpr int kLargestSheet = 2048;

// x and y are where the picture itself begins, inside its border.
struct Frame {
    path file;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};

struct Extent {
    int width = 0;
    int height = 0;
};

// Returns false so that a caller can report and give up in one expression.
bool fail(const path& file, const std::string& reason) {
    std::cerr << file.string() << ": " << reason << '\n';
    return false;
}

path atDensity(const path& file, int density) {
    return density == 1 ? file
                        : file.parent_path() / (file.stem().string() + "@2x" + file.extension().string());
}

bool save(const Picture& picture, const path& file) {
    return picture.save(file) || fail(file, "cannot be written");
}

/// Lays the frames out in rows no wider than `limit`.
Extent shelve(std::vector<Frame>& frames, int limit) {
    Extent used;
    int left = 0;
    int top = 0;
    for (Frame& frame : frames) {
        // With a limit of 64, frames of 30x20 and 20x16 take 34 and 24 with their borders and end
        // at 58. A third of 20x10 would reach 82, so it starts a row at 24, and the sheet used is
        // 58 by 38.
        if (left + frame.width + 2 * kBorder > limit) {
            left = 0;
            top = used.height;
        }
        frame.x = left + kBorder;
        frame.y = top + kBorder;
        left += frame.width + 2 * kBorder;
        used = {std::max(used.width, left), std::max(used.height, top + frame.height + 2 * kBorder)};
    }
    return used;
}

/// Finds the narrowest sheet that is no taller than it is wide.
std::optional<Extent> pack(std::vector<Frame>& frames) {
    // Tallest first wastes less of each row. A stable sort keeps frames of equal height in the
    // order given, so the same command gives the same sheet.
    std::ranges::stable_sort(frames, std::greater{}, &Frame::height);
    for (int limit = kWidthStep; limit <= kLargestSheet; limit += kWidthStep) {
        const Extent used = shelve(frames, limit);
        // A frame wider than the limit is placed all the same, so the width needs checking too.
        // The frames keep the places of the last try, the one returned.
        if (used.width <= limit && used.height <= limit) {
            return used;
        }
    }
    return std::nullopt;
}

bool writeTexture(const path& texture, const std::vector<Frame>& frames, Extent extent, int density) {
    Picture sheet(extent.width * density, extent.height * density);
    for (const Frame& frame : frames) {
        const auto picture = Picture::load(atDensity(frame.file, density));
        // The index holds one size for both densities, so the second drawing must be exactly twice
        // the first: a width that came out as 11 and then 21 is refused.
        if (!picture || picture->width() != frame.width * density ||
            picture->height() != frame.height * density) {
            return fail(frame.file, "its drawing needs a whole-numbered width and height");
        }
        sheet.paste(*picture, frame.x * density, frame.y * density, kBorder * density);
    }
    return save(sheet, atDensity(texture, density));
}

bool writeIndex(const path& sheet, const path& texture, const std::vector<Frame>& frames) {
    std::ofstream index(sheet);
    // A path is streamed in quotes, which gives the JSON its strings.
    index << "{\"texture\": " << texture.filename() << ", \"frames\": {";
    const char* separator = "\n  ";
    for (const Frame& frame : frames) {
        index << separator << frame.file.filename() << ": [" << frame.x << ", " << frame.y << ", "
              << frame.width << ", " << frame.height << ']';
        separator = ",\n  ";
    }
    // The flush comes before the check, so that a full disk shows up in good().
    index << "\n}}\n" << std::flush;
    return index.good() || fail(sheet, "cannot be written");
}

bool writeSheet(const path& sheet, std::span<const path> files) {
    std::vector<Frame> frames;
    for (const path& file : files) {
        const auto picture = Picture::load(file);
        if (!picture) {
            return fail(file, "cannot be read");
        }
        frames.push_back({file, picture->width(), picture->height()});
    }
    const auto extent = pack(frames);
    if (!extent) {
        return fail(sheet, "its frames do not fit; make the large ones single pictures");
    }
    const path texture = path(sheet).replace_extension(".png");
    const auto write = [&](int density) { return writeTexture(texture, frames, *extent, density); };
    // The index comes last and is written only once both textures are. all_of stops at the first
    // failure.
    return std::ranges::all_of(kDensities, write) && writeIndex(sheet, texture, frames);
}

bool writePicture(const path& output, const path& input) {
    return std::ranges::all_of(kDensities, [&](int density) {
        const auto picture = Picture::load(atDensity(input, density));
        return picture ? save(*picture, atDensity(output, density)) : fail(input, "cannot be read");
    });
}

bool run(std::span<const path> files) {
    if (files.size() < 2) {
        return fail("melorune-pictures", "expected an output file and at least one picture");
    }
    return files[0].extension() == ".plist" ? writeSheet(files[0], files.subspan(1))
                                            : writePicture(files[0], files[1]);
}

} // namespace
} // namespace melorune

int main(int argc, char** argv) {
    const std::vector<std::filesystem::path> files(argv + 1, argv + argc);
    return melorune::run(files) ? 0 : 1;
}
