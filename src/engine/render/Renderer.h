#pragma once

#include "engine/render/Blend.h"
#include "engine/render/GpuImage.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

class FrameHooks;

/// Collects what nodes draw into batches of one texture, and hands them to the graphics device.
class Renderer {
public:
    /// A corner of a shape: where it lies in the node's space, and which point of the frame it shows, in
    /// shares of the frame from its bottom left.
    struct Corner {
        Vec2 position;
        Vec2 share{};
        Color color{};
    };

    explicit Renderer(std::shared_ptr<SDL_Renderer> device);

    // For nodes that draw

    /// Stretches a frame over a box in the node's space. Without a picture the box is filled.
    void drawFrame(const DrawState& state, const SpriteFrame& frame, const Rect& box, Blend blend = {});
    /// Draws the triangles that fan out from the first corner.
    void drawFan(const DrawState& state, const SpriteFrame& frame, std::span<const Corner> corners,
                 Blend blend = {});
    /// Stretches a part of an image, in pixels from its top left, over a box in the node's space.
    void drawImage(const DrawState& state, const GpuImage& image, const Rect& part, const Rect& box);

    std::unique_ptr<GpuImage> makeImage(int width, int height, GpuImage::Use use);
    /// Clears a target image to `ground` and draws trees into it; `area` is its size in design units.
    void drawInto(GpuImage& target, Size area, Color ground, std::span<const Ref<Node>> trees);

    /// Of the screen, before any node's scale.
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    /// Nothing is drawn outside this box, which is in pixels from the top left.
    const Rect& clip() const { return m_clip; }
    void setClip(const Rect& clip) { m_clip = clip; }

    // For the director. `area` is the screen in design units.

    void showFrame(Node& tree, Size area, const Rect& viewport, FrameHooks* hooks);
    /// The bytes of a PNG file; none on failure.
    std::string encodePng(Node& tree, Size area, Size pixels);

    /// How many batches the last frame took.
    int drawCalls() const { return m_drawCalls; }

private:
    struct Vertex {
        Vec2 position;
        Color color;
        Vec2 texturePoint;
    };

    struct Batch {
        const GpuImage* image = nullptr; ///< Null for a fill.
        Blend blend;
        Rect clip;
        std::size_t firstVertex = 0;
        std::size_t firstIndex = 0;
        int vertexCount = 0;
        int indexCount = 0;
    };

    void addFan(const DrawState& state, const GpuImage* image, const Rect& shares,
                std::span<const Corner> corners, Blend blend);
    void visit(Node& tree, Size area, const Rect& viewport);
    void clear(Color ground);
    void flush(FrameHooks* hooks = nullptr);
    void submit(const Batch& batch, FrameHooks* hooks);

    std::shared_ptr<SDL_Renderer> m_device;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<Batch> m_batches;
    Rect m_clip;
    float m_pixelsPerUnit = 1;
    int m_drawCalls = 0;
};

} // namespace engine
