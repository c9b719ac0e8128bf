/*
 * Loads a picture through SDL_image, brings it to one pixel format, and copies it into tightly
 * packed rows with the colours multiplied by alpha.
 */
#include "engine/render/Pixels.h"

#include "engine/io/Log.h"
#include "engine/render/Sdl.h"
#include "engine/scene/Geometry.h"

#include <SDL_image.h>

#include <mutex>

namespace engine {
namespace {

SdlPtr<SDL_Surface> loadSurface(const std::string& path) {
    SdlPtr<SDL_Surface> surface(IMG_Load(path.c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The converted surface is made before `reset` frees the old one. If the conversion fails
        // the result is null, which `decode` reports like a failed load.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    return surface;
}

} // namespace

Pixels Pixels::decode(const std::string& path) {
    // SDL starts its decoders at their first use, and shares pixel formats between surfaces.
    static std::mutex oneAtATime;
    const std::scoped_lock lock(oneAtATime);
    const SdlPtr<SDL_Surface> surface = loadSurface(path);
    if (!surface) {
        log::badContent("picture", path, SDL_GetError());
        return {};
    }
    Pixels pixels{surface->w, surface->h};
    // Widened before multiplying, so that a large picture does not overflow an int.
    pixels.bytes.resize(static_cast<std::size_t>(surface->w) * surface->h * kChannels);
    std::uint8_t* out = pixels.bytes.data();
    for (std::ptrdiff_t row = 0; row < surface->h; ++row) {
        // A surface's rows may be padded, so each starts a pitch after the last, not where the
        // previous pixels ended.
        const std::uint8_t* in = static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch;
        for (int column = 0; column < surface->w; ++column, in += kChannels, out += kChannels) {
            const int alpha = in[3];
            // The division rounds down, and an alpha of 0 turns the colours to 0.
            out[0] = static_cast<std::uint8_t>(in[0] * alpha / kOpaque);
            out[1] = static_cast<std::uint8_t>(in[1] * alpha / kOpaque);
            out[2] = static_cast<std::uint8_t>(in[2] * alpha / kOpaque);
            out[3] = in[3];
        }
    }
    return pixels;
}

} // namespace engine
