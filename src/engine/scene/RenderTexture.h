#pragma once

#include "engine/scene/Node.h"

namespace engine {

class GpuImage;

/// A picture composed from other nodes on a transparent ground of its own, so that their blend functions
/// act on each other and not on the screen. Anchored at its centre.
class RenderTexture : public Node {
public:
    explicit RenderTexture(Size size);
    ~RenderTexture() override;

    /// Replaces the picture by these nodes, drawn in order in this node's space. They belong to no scene,
    /// and are kept so that the picture can be made again at another window size.
    void compose(std::vector<Ref<Node>> layers);
    const std::vector<Ref<Node>>& layers() const { return m_layers; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::vector<Ref<Node>> m_layers;
    std::unique_ptr<GpuImage> m_image;
};

} // namespace engine
