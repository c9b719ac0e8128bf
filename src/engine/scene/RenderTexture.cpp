/*
 * Paints a list of nodes once into an offscreen image and then draws that image each frame. The
 * image is made lazily in `draw` and dropped by `compose`, so a layer changed afterwards shows
 * only when the picture is made again.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/render/Renderer.h"

namespace engine {

RenderTexture::RenderTexture(Size size) : Node(size) {
    setAnchor(kCenter);
}

RenderTexture::~RenderTexture() = default;

void RenderTexture::compose(std::vector<Ref<Node>> layers) {
    m_layers = std::move(layers);
    std::erase(m_layers, nullptr);
    m_image.reset();
}

void RenderTexture::draw(Renderer& renderer, const DrawState& state) {
    const Size pixels{std::ceil(width() * renderer.pixelsPerUnit()),
                      std::ceil(height() * renderer.pixelsPerUnit())};
    if (pixels.empty()) {
        return;
    }
    const int columns = static_cast<int>(pixels.width);
    const int rows = static_cast<int>(pixels.height);
    // A new pixel size needs a new image: 100.5 units at 2 pixels a unit give 201 columns.
    if (!m_image || m_image->width() != columns || m_image->height() != rows) {
        m_image = renderer.makeImage(columns, rows, GpuImage::Use::Target);
        renderer.drawInto(*m_image, size(), kTransparent, m_layers);
    }
    renderer.drawImage(state, *m_image, Rect::of(pixels), Rect::of(size()));
}

} // namespace engine
