#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

/// Frees the SDL objects that `SdlPtr` owns.
struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <typename T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

} // namespace engine
