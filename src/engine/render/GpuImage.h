#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct Pixels;

/// An image on the graphics device. It may outlive the device, and is of no use from then on.
class GpuImage {
public:
    enum class Use { Picture, Target };

    GpuImage(const std::shared_ptr<SDL_Renderer>& device, int width, int height, Use use);
    GpuImage(const GpuImage&) = delete;
    GpuImage& operator=(const GpuImage&) = delete;
    ~GpuImage();

    /// Copies pixels in, with their top left at the given place.
    void write(const Pixels& pixels, int left = 0, int top = 0);

    /// Null when the device refused the image or is gone.
    SDL_Texture* handle() const { return m_device.expired() ? nullptr : m_texture; }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    std::weak_ptr<SDL_Renderer> m_device;
    SDL_Texture* m_texture;
    int m_width;
    int m_height;
};

} // namespace engine
