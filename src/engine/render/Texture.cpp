/*
 * Opens a picture with as little reading as it can and decodes it when it is needed. The size
 * comes from the header where possible; prepare decodes ahead, perhaps on another thread, and
 * image decodes what is still lacking and uploads it. Both call decode under m_mutex, and the
 * pixels wait in m_pixels until the upload.
 */
#include "engine/render/Texture.h"

#include "engine/render/Renderer.h"

#include <array>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

/// The size that a PNG file's header states, which spares decoding it.
std::optional<Size> pngSize(const std::string& path) {
    using namespace std::string_view_literals;
    constexpr std::string_view kOpening = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    constexpr std::size_t kNumberBytes = 4;

    std::array<char, kOpening.size() + 2 * kNumberBytes> bytes{};
    const std::string_view header(bytes.data(), bytes.size());
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), bytes.size()) ||
        !header.starts_with(kOpening)) {
        return std::nullopt;
    }
    // The most significant byte comes first: the bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640. The
    // unsigned cast keeps a byte above 127 from turning negative and setting the higher bits.
    const auto numberAt = [header](std::size_t offset) {
        std::uint32_t value = 0;
        for (const char byte : header.substr(offset, kNumberBytes)) {
            value = value << 8 | static_cast<std::uint8_t>(byte);
        }
        return static_cast<float>(value);
    };
    return Size{numberAt(kOpening.size()), numberAt(kOpening.size() + kNumberBytes)};
}

} // namespace

std::shared_ptr<Texture> Texture::open(const std::string& path) {
    if (const auto size = pngSize(path); size && !size->empty()) {
        return std::make_shared<Texture>(path, *size);
    }
    Pixels pixels = Pixels::decode(path);
    if (pixels.empty()) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(
        path, Size{static_cast<float>(pixels.width), static_cast<float>(pixels.height)});
    // Kept so that a first use at single density need not decode the file again.
    texture->m_pixels = std::move(pixels);
    texture->m_decoded = Density::Single;
    return texture;
}

Texture::Texture(std::string path, Size size) : m_path(std::move(path)), m_size(size) {
    std::filesystem::path twin = m_path;
    twin.replace_filename(twin.stem().string() + "@2x" + twin.extension().string());
    if (std::error_code error; std::filesystem::exists(twin, error)) {
        m_doublePath = twin;
    }
}

Texture::Density Texture::densityFor(float pixelsPerUnit) const {
    return pixelsPerUnit > 1 && !m_doublePath.empty() ? Density::Double : Density::Single;
}

// The density is recorded even on failure, so a broken file is not decoded again at each drawing.
void Texture::decode(Density density) {
    m_pixels = Pixels::decode(density == Density::Double ? m_doublePath : m_path);
    m_decoded = density;
    m_damaged = m_pixels.empty();
}

bool Texture::prepare(float pixelsPerUnit) {
    const std::scoped_lock lock(m_mutex);
    if (!m_decoded) {
        decode(densityFor(pixelsPerUnit));
    }
    return !m_damaged;
}

const GpuImage* Texture::image(Renderer& renderer) {
    const Density wanted = densityFor(renderer.pixelsPerUnit());
    if (m_uploaded != wanted) {
        const std::scoped_lock lock(m_mutex);
        if (m_decoded != wanted) {
            decode(wanted);
        }
        m_uploaded = wanted;
        m_image.reset();
        // Moving the pixels out frees their memory after the upload. A later return to the other
        // density decodes its file afresh.
        if (const Pixels pixels = std::exchange(m_pixels, {}); !pixels.empty()) {
            m_image = renderer.makeImage(pixels.width, pixels.height, GpuImage::Use::Picture);
            m_image->write(pixels);
        }
    }
    return m_image.get();
}

} // namespace engine
