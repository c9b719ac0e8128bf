#pragma once

#include "engine/render/GpuImage.h"
#include "engine/scene/Geometry.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

class Renderer;
struct Pixels;
struct Word;

/// Keeps rasterised words together on a few large images, so that many labels draw in one batch.
class WordAtlas {
public:
    struct Entry {
        const GpuImage* page = nullptr; ///< Null for a word that shows nothing.
        Rect part;                      ///< Of the page, in pixels from its top left.
        Vec2 offset;                    ///< Of that part from the start of the baseline; y counts down.
        float pixelSize = 0;            ///< The font size it was drawn at: as asked for, unless too large.
    };

    /// Rasterises the word unless it is there already.
    const Entry& entry(Renderer& renderer, const std::shared_ptr<const Word>& word, float pixelSize);

    /// Starts afresh when it has grown large. Only between frames, since batches point into the pages.
    void trim();

private:
    /// A row of a page, filled from the left.
    struct Shelf {
        GpuImage* page = nullptr;
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Shelf& shelfFor(Renderer& renderer, const Pixels& pixels);

    std::vector<std::unique_ptr<GpuImage>> m_pages;
    std::vector<Shelf> m_shelves;
    std::map<std::pair<std::shared_ptr<const Word>, float>, Entry> m_entries;
};

} // namespace engine
