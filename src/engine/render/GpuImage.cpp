#include "engine/render/GpuImage.h"

#include "engine/io/Log.h"
#include "engine/render/Pixels.h"

#include <SDL.h>

namespace engine {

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
    if (SDL_Texture* const texture = handle()) {
        SDL_DestroyTexture(texture);
    }
}

void GpuImage::write(const Pixels& pixels, int left, int top) {
    if (SDL_Texture* const texture = handle()) {
        const SDL_Rect area{left, top, pixels.width, pixels.height};
        SDL_UpdateTexture(texture, &area, pixels.bytes.data(), pixels.width * Pixels::kChannels);
    }
}

} // namespace engine
