#pragma once

#include "engine/render/GpuImage.h"
#include "engine/render/Pixels.h"
#include "engine/scene/Geometry.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

class Renderer;

/// A picture file, "x.png", with its double-density twin "x@2x.png" if there is one. The one that suits the
/// window is decoded and uploaded when it is first drawn.
class Texture {
public:
    /// Measures the file at a full path. Null, and reported as bad content, when it is no picture.
    static std::shared_ptr<Texture> open(const std::string& path);

    Texture(std::string path, Size size);

    /// In design units, which are the pixels of the plain file.
    Size size() const { return m_size; }

    /// Decodes ahead of the first drawing. Safe from any thread.
    bool prepare(float pixelsPerUnit);

    /// Null when the file cannot be decoded. Main thread only.
    const GpuImage* image(Renderer& renderer);

private:
    enum class Density { Single, Double };

    Density densityFor(float pixelsPerUnit) const;
    void decode(Density density);

    std::string m_path;
    std::string m_doublePath;
    Size m_size;

    std::mutex m_mutex; ///< Guards the next three.
    std::optional<Density> m_decoded;
    bool m_damaged = false;
    Pixels m_pixels;

    std::optional<Density> m_uploaded;
    std::unique_ptr<GpuImage> m_image;
};

} // namespace engine
