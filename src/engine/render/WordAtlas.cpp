/*
 * Packs rasterised words onto shared square pages and remembers where each one went. A new pair of
 * word and size is drawn by its face, given room on a shelf of matching height and queued for
 * writing to that page. Shelves and entries point into the pages, so all three are dropped
 * together.
 */
#include "engine/render/WordAtlas.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Typeface.h"

namespace engine {
namespace {

constexpr int kPageSide = 2048;
constexpr std::size_t kMostPages = 3;
constexpr int kShelfStep = 16;

// Beyond these a word is drawn smaller and stretched.
constexpr float kLargestPixelSize = 640;
constexpr float kWidestWord = kPageSide * 0.95f;

} // namespace

const WordAtlas::Entry& WordAtlas::entry(Renderer& renderer, const std::shared_ptr<const Word>& word,
                                         float pixelSize) {
    // Added before drawing, so a word without a picture keeps its null page and is not tried
    // again. The key compares words by pointer and keeps them alive.
    const auto [place, isNew] = m_entries.try_emplace({word, pixelSize});
    Entry& entry = place->second;
    if (!isNew) {
        return entry;
    }
    // The width is for a font size of 1: a word 10 wide gets at most 1945.6 / 10 = 194.56 pixels.
    entry.pixelSize = std::min({pixelSize, kLargestPixelSize, kWidestWord / std::max(word->width, 1.0f)});
    auto [pixels, offset] = word->face->rasterize(word->text, word->rightToLeft, entry.pixelSize);
    if (pixels.empty() || pixels.width > kPageSide || pixels.height > kPageSide) {
        return entry;
    }
    Shelf& shelf = shelfFor(renderer, pixels);
    entry.page = shelf.page;
    entry.part = {static_cast<float>(shelf.used), static_cast<float>(shelf.top),
                  static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    entry.offset = offset;
    // The page is most likely still being drawn from for the frame before.
    shelf.page->writeLater(std::move(pixels), shelf.used, shelf.top);
    // Read from the entry, because `pixels` has been moved from.
    shelf.used += static_cast<int>(entry.part.width);
    return entry;
}

WordAtlas::Shelf& WordAtlas::shelfFor(Renderer& renderer, const Pixels& pixels) {
    // Rounds up to a step, 33 to 48, so that words of similar height share shelves.
    const int height = (pixels.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == height && shelf.used + pixels.width <= kPageSide) {
            return shelf;
        }
    }
    // Without shelves this is the page's full height, so the first page is made by the same
    // overflow test.
    int top = m_shelves.empty() ? kPageSide : m_shelves.back().top + m_shelves.back().height;
    if (top + height > kPageSide) {
        m_pages.push_back(renderer.makeImage(kPageSide, kPageSide, GpuImage::Use::Picture));
        top = 0;
    }
    // The reference holds only until another shelf is added.
    return m_shelves.emplace_back(Shelf{m_pages.back().get(), top, height});
}

void WordAtlas::trim() {
    // Ends every `Entry` reference handed out so far.
    if (m_pages.size() > kMostPages) {
        *this = {};
    }
}

} // namespace engine
