#pragma once

#include "engine/render/Pixels.h"

#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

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
    /// Copies them in just before the image is next drawn from. A device that is still drawing an earlier
    /// frame from the image makes a write wait for it; deferred, that wait leaves the building of the frame.
    void writeLater(Pixels pixels, int left, int top);
    /// Makes the deferred writes. They are part of the image already, which is why this is const.
    void upload() const;

    /// Null when the device refused the image or is gone.
    SDL_Texture* handle() const { return m_device.expired() ? nullptr : m_texture; }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    struct Write {
        Pixels pixels;
        int left = 0;
        int top = 0;
    };

    std::weak_ptr<SDL_Renderer> m_device;
    SDL_Texture* m_texture;
    int m_width;
    int m_height;
    mutable std::vector<Write> m_deferred;
};

} // namespace engine
