/*
 * Creates a texture on the graphics device and copies pixels into it, either at once or from a
 * queue that `upload` empties. The device is held weakly: once it is gone `handle` gives null, and
 * writes and destruction leave the texture alone.
 */
#include "engine/render/GpuImage.h"

#include "engine/io/Log.h"

#include <SDL.h>

#include <utility>

namespace engine {
namespace {

void copyInto(SDL_Texture* texture, const Pixels& pixels, int left, int top) {
    if (texture) {
        const SDL_Rect area{left, top, pixels.width, pixels.height};
        SDL_UpdateTexture(texture, &area, pixels.bytes.data(), pixels.width * Pixels::kChannels);
    }
}

} // namespace

GpuImage::GpuImage(const std::shared_ptr<SDL_Renderer>& device, int width, int height, Use use)
    : m_device(device),
      m_texture(SDL_CreateTexture(device.get(), SDL_PIXELFORMAT_RGBA32,
                                  use == Use::Target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                  width, height)),
      m_width(width),
      m_height(height) {
    if (m_texture) {
        SDL_SetTextureScaleMode(m_texture, SDL_ScaleModeLinear);
    } else {
        log::warning("Cannot make a texture of ", width, " x ", height, " pixels: ", SDL_GetError());
    }
}

GpuImage::~GpuImage() {
    // SDL destroys a renderer's textures along with it, so the texture is destroyed here only
    // while the device lives.
    if (SDL_Texture* const texture = handle()) {
        SDL_DestroyTexture(texture);
    }
}

void GpuImage::write(const Pixels& pixels, int left, int top) {
    copyInto(handle(), pixels, left, top);
}

void GpuImage::writeLater(Pixels pixels, int left, int top) {
    m_deferred.push_back({std::move(pixels), left, top});
}

void GpuImage::upload() const {
    // The queue is emptied before the copying, so no write is made twice. The order is kept, so
    // where writes overlap the later one shows.
    for (const Write& deferred : std::exchange(m_deferred, {})) {
        copyInto(handle(), deferred.pixels, deferred.left, deferred.top);
    }
}

} // namespace engine
