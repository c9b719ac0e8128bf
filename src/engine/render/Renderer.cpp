/*
 * Turns the shapes that nodes draw into triangles in pixels and plays them to SDL in batches. The
 * drawing calls lead to addFan, which transforms, culls and colours one fan and appends it to the
 * last batch or opens a new one; flush submits the batches in order and empties the lists. Batches
 * keep bare pointers to images, so an image must outlive the next flush. The scale is set before a
 * scene is visited, since textures pick their density by it.
 */
#include "engine/render/Renderer.h"

#include "engine/io/Log.h"
#include "engine/render/Sdl.h"
#include "engine/render/Texture.h"
#include "engine/scene/PerformanceHooks.h"

#include <SDL_image.h>

#include <array>

namespace engine {
namespace {

constexpr Color kLetterbox = Color::hex(0x14161F);

// In the order of `BlendFactor`.
constexpr std::array kBlendFactors{SDL_BLENDFACTOR_ZERO,      SDL_BLENDFACTOR_ONE,
                                   SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                   SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_DST_COLOR};

SDL_BlendMode blendMode(Blend blend) {
    const SDL_BlendFactor source = kBlendFactors[static_cast<std::size_t>(blend.source)];
    const SDL_BlendFactor destination = kBlendFactors[static_cast<std::size_t>(blend.destination)];
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

int nearest(float value) {
    return static_cast<int>(std::lround(value));
}

Color premultiplied(Color color) {
    return color * Color{color.a, color.a, color.a, kOpaque};
}

// Going round the edge in order lets a fan from the first corner cover the box with two triangles.
std::array<Renderer::Corner, 4> cornersOf(const Rect& box) {
    return {{{{box.x, box.y}, {0, 0}},
             {{box.right(), box.y}, {1, 0}},
             {{box.right(), box.top()}, {1, 1}},
             {{box.x, box.top()}, {0, 1}}}};
}

// A part from x 64 with width 32 in a whole 256 wide starts at 0.25 and takes 0.125. As ratios,
// these hold for an image of the same picture at any pixel density.
Rect sharesOf(const Rect& part, Size whole) {
    return {part.x / whole.width, part.y / whole.height, part.width / whole.width,
            part.height / whole.height};
}

Size sizeOf(const GpuImage& image) {
    return {static_cast<float>(image.width()), static_cast<float>(image.height())};
}

std::string pngOf(SDL_Surface& surface) {
    // Deflating never grows the rows by anything near this much.
    constexpr std::size_t kHeaderRoom = 4096;
    // For 100 by 50 pixels at 3 bytes each the pitch is 300, which makes 2 * 300 * 50 + 4096 =
    // 34096 bytes. The stream writes straight into this string.
    std::string png(2 * static_cast<std::size_t>(surface.pitch) * surface.h + kHeaderRoom, '\0');
    SDL_RWops* const stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    const bool saved = IMG_SavePNG_RW(&surface, stream, 0) == 0;
    png.resize(saved ? static_cast<std::size_t>(SDL_RWtell(stream)) : 0);
    SDL_RWclose(stream);
    return png;
}

} // namespace

Renderer::Renderer(std::shared_ptr<SDL_Renderer> device) : m_device(std::move(device)) {}

void Renderer::drawFrame(const DrawState& state, const SpriteFrame& frame, const Rect& box, Blend blend) {
    drawFan(state, frame, cornersOf(box), blend);
}

void Renderer::drawFan(const DrawState& state, const SpriteFrame& frame, std::span<const Corner> corners,
                       Blend blend) {
    // No texture means a plain fill, while a texture whose image cannot be had draws nothing.
    if (!frame) {
        addFan(state, nullptr, {}, corners, blend);
    } else if (const GpuImage* const image = frame.texture->image(*this); image && image->handle()) {
        addFan(state, image, sharesOf(frame.rect, frame.texture->size()), corners, blend);
    }
}

void Renderer::drawImage(const DrawState& state, const GpuImage& image, const Rect& part, const Rect& box) {
    if (image.handle()) {
        addFan(state, &image, sharesOf(part, sizeOf(image)), cornersOf(box), {});
    }
}

void Renderer::addFan(const DrawState& state, const GpuImage* image, const Rect& shares,
                      std::span<const Corner> corners, Blend blend) {
    constexpr int kTriangle = 3;
    const int count = static_cast<int>(corners.size());
    if (count < kTriangle || state.color.a == 0) {
        return;
    }
    // Remembered so that a fan outside the clip can be taken back before a batch counts its
    // vertices.
    const std::size_t first = m_vertices.size();
    // The bounds start at the opposite edges of the clip, so they show whether any point lies on
    // the inner side of each edge. With a clip from 0 to 100, points at x 120 and 150 leave
    // least.x at 100, and the fan is dropped.
    Vec2 least{m_clip.right(), m_clip.top()};
    Vec2 most = m_clip.origin();
    for (const Corner& corner : corners) {
        const Vec2 point = state.transform.apply(corner.position);
        least = {std::min(least.x, point.x), std::min(least.y, point.y)};
        most = {std::max(most.x, point.x), std::max(most.y, point.y)};
        // SDL refuses a whole geometry call when a texture coordinate leaves 0 to 1, hence the
        // clamp against rounding. A corner's share counts from the bottom but the texture from the
        // top: share 0 lands on shares.top(), the lower edge of the part, and share 1 on its upper
        // edge.
        m_vertices.push_back({point,
                              premultiplied(state.color * corner.color),
                              {std::clamp(shares.x + corner.share.x * shares.width, 0.0f, 1.0f),
                               std::clamp(shares.top() - corner.share.y * shares.height, 0.0f, 1.0f)}});
    }
    if (least.x >= m_clip.right() || least.y >= m_clip.top() || most.x <= m_clip.x || most.y <= m_clip.y) {
        m_vertices.resize(first);
        return;
    }

    // Only the last batch may grow; joining an earlier one with the same state would draw this fan
    // beneath what came in between.
    const Batch* const open = m_batches.empty() ? nullptr : &m_batches.back();
    if (!open || open->image != image || open->blend != blend || open->clip != m_clip) {
        m_batches.push_back({image, blend, m_clip, first, m_indices.size()});
    }
    Batch& batch = m_batches.back();
    // Indices count from the batch's own first vertex. A box added to a batch that holds 4
    // vertices gets hub 4, raises the count to 8 and adds the triangles 4, 5, 6 and 4, 6, 7.
    const int hub = std::exchange(batch.vertexCount, batch.vertexCount + count);
    for (int corner = 2; corner < count; ++corner) {
        m_indices.insert(m_indices.end(), {hub, hub + corner - 1, hub + corner});
        batch.indexCount += kTriangle;
    }
}

std::unique_ptr<GpuImage> Renderer::makeImage(int width, int height, GpuImage::Use use) {
    return std::make_unique<GpuImage>(m_device, width, height, use);
}

void Renderer::drawInto(GpuImage& target, Size area, Color ground, std::span<const Ref<Node>> trees) {
    if (!target.handle()) {
        return;
    }
    // What is queued so far belongs to the current target, so it must go out before the switch.
    flush();
    SDL_Texture* const outerTarget = SDL_GetRenderTarget(m_device.get());
    const Rect outerClip = m_clip;
    SDL_SetRenderTarget(m_device.get(), target.handle());
    clear(ground);
    for (const Ref<Node>& tree : trees) {
        visit(*tree, area, Rect::of(sizeOf(target)));
    }
    // The trees' batches must reach this target before the outer one returns. The outer clip comes
    // back as well, since visit has replaced it.
    flush();
    SDL_SetRenderTarget(m_device.get(), outerTarget);
    m_clip = outerClip;
}

void Renderer::showFrame(Node& tree, Size area, const Rect& viewport, FrameHooks* hooks) {
    m_drawCalls = 0;
    m_pixelsPerUnit = viewport.width / area.width;
    {
        const HookScope pass(hooks, &FrameHooks::OnRenderBegin, &FrameHooks::OnRenderEnd);
        {
            const HookScope clearing(hooks, &FrameHooks::OnRenderClearBegin, &FrameHooks::OnRenderClearEnd);
            clear(kLetterbox);
        }
        {
            const HookScope visiting(hooks, &FrameHooks::OnVisitSceneBegin, &FrameHooks::OnVisitSceneEnd);
            visit(tree, area, viewport);
        }
        flush(hooks);
    }
    SDL_RenderPresent(m_device.get());
    if (hooks) {
        hooks->OnSwapBuffer();
    }
}

std::string Renderer::encodePng(Node& tree, Size area, Size pixels) {
    m_pixelsPerUnit = pixels.width / area.width;
    GpuImage target(m_device, nearest(pixels.width), nearest(pixels.height), GpuImage::Use::Target);
    const SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, target.width(), target.height(), 0, SDL_PIXELFORMAT_RGB24));
    if (!target.handle() || !surface) {
        return {};
    }
    drawInto(target, area, kLetterbox, std::array{Ref<Node>(&tree)});
    // drawInto has put the earlier target back, and SDL reads pixels from whichever target is set.
    SDL_SetRenderTarget(m_device.get(), target.handle());
    const bool read = SDL_RenderReadPixels(m_device.get(), nullptr, surface->format->format, surface->pixels,
                                           surface->pitch) == 0;
    SDL_SetRenderTarget(m_device.get(), nullptr);
    std::string png = read ? pngOf(*surface) : std::string();
    if (png.empty()) {
        log::warning("Cannot capture the screen: ", SDL_GetError());
    }
    return png;
}

// The clip starts as the whole viewport, whatever an earlier visit left. In a viewport at y 0 and
// 200 high, for an area 100 units high, height 0 maps to row 200 and height 100 to row 0.
void Renderer::visit(Node& tree, Size area, const Rect& viewport) {
    m_clip = viewport;
    // Pixel rows count down from the top.
    const Transform toPixels{
        {viewport.width / area.width, 0}, {0, -viewport.height / area.height}, {viewport.x, viewport.top()}};
    tree.visit(*this, {toPixels, kWhite});
}

void Renderer::clear(Color ground) {
    SDL_RenderSetClipRect(m_device.get(), nullptr);
    SDL_SetRenderDrawColor(m_device.get(), ground.r, ground.g, ground.b, ground.a);
    SDL_RenderClear(m_device.get());
}

void Renderer::flush(FrameHooks* hooks) {
    const HookScope flushing(hooks, &FrameHooks::OnFlushGlBegin, &FrameHooks::OnFlushGlEnd);
    for (const Batch& batch : m_batches) {
        submit(batch, hooks);
    }
    m_drawCalls += static_cast<int>(m_batches.size());
    // Batches hold offsets into the other two lists, so all three are emptied together.
    m_batches.clear();
    m_indices.clear();
    m_vertices.clear();
    const HookScope calling(hooks, &FrameHooks::OnGlCallBegin, &FrameHooks::OnGlCallEnd);
    SDL_RenderFlush(m_device.get());
}

void Renderer::submit(const Batch& batch, FrameHooks* hooks) {
    SDL_Renderer* const device = m_device.get();
    SDL_Texture* const texture = batch.image ? batch.image->handle() : nullptr;
    // What the frame wrote into the image goes in at its first batch, before any drawing from it is queued.
    if (batch.image) {
        batch.image->upload();
    }
    {
        const HookScope clipping(hooks, &FrameHooks::OnFillCustomBegin, &FrameHooks::OnFillCustomEnd);
        // The edges are rounded, not the width, so that boxes that touch keep touching. From x
        // 10.4 with width 5.3 the clip runs from 10 to 16, and a neighbour that starts at 15.7
        // also begins at 16.
        const int left = nearest(batch.clip.x);
        const int top = nearest(batch.clip.y);
        const SDL_Rect clip{left, top, nearest(batch.clip.right()) - left, nearest(batch.clip.top()) - top};
        if (SDL_RectEmpty(&clip)) {
            return;
        }
        SDL_RenderSetClipRect(device, &clip);
    }
    {
        const HookScope setting(hooks, &FrameHooks::OnFillQuadBegin, &FrameHooks::OnFillQuadEnd);
        // SDL takes the mode from the texture for textured triangles and from the device for plain
        // ones.
        const auto setMode = [&](SDL_BlendMode mode) {
            return (texture ? SDL_SetTextureBlendMode(texture, mode)
                            : SDL_SetRenderDrawBlendMode(device, mode)) == 0;
        };
        // SDL's software renderer knows only its own modes; with them, what is translucent comes out darker.
        if (!setMode(blendMode(batch.blend))) {
            setMode(batch.blend == kAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        }
    }
    const HookScope drawing(hooks, &FrameHooks::OnDrawQuadBegin, &FrameHooks::OnDrawQuadEnd);
    // SDL checks every vertex that it is given, so each batch hands over only its own.
    const Vertex& first = m_vertices[batch.firstVertex];
    constexpr int kStride = sizeof(Vertex);
    static_assert(sizeof(Color) == sizeof(SDL_Color));
    // All three pointers walk the same array of vertices, a stride of one Vertex at a time. Index
    // 0 is the batch's first vertex, as addFan numbered them.
    SDL_RenderGeometryRaw(device, texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.texturePoint.x,
                          kStride, batch.vertexCount, &m_indices[batch.firstIndex], batch.indexCount,
                          sizeof(int));
}

} // namespace engine
