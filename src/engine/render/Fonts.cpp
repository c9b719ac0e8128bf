/*
 * Lays text out in words and draws them from an atlas of rasterised words. `layOut` picks a face
 * for each character and measures words through a cache, reading the font list at first use;
 * `draw` later takes the finished layout and places each word on whole pixels. Both hold the same
 * mutex, and the private methods rely on `layOut` having locked it.
 */
#include "engine/render/Fonts.h"

#include "engine/io/Json.h"
#include "engine/io/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Typeface.h"
#include "engine/render/Unicode.h"

#include <SDL_ttf.h>

namespace engine {
namespace {

constexpr std::string_view kFolder = "fonts/";
constexpr std::string_view kList = "fonts/fonts.json";
constexpr const char* kDefaultFont = "regular";
constexpr std::size_t kMostWords = 8192;

// Sizes this close together share their rasterised words.
constexpr float kSizesPerPixel = 8;
constexpr float kSameScale = 1e-4f;

Vec2 rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

} // namespace

Fonts::Fonts() {
    TTF_Init();
}

// Members are destroyed after this body, so the faces are cleared by hand to go before the font
// library shuts down.
Fonts::~Fonts() {
    m_faces.clear();
    TTF_Quit();
}

void Fonts::readList() {
    const Json json = Json::load("font list", kList).value_or(Json());
    for (const auto& [name, face] : json["faces"].members) {
        m_faces[name] = {std::make_unique<Typeface>(std::string(kFolder) + face["file"].text,
                                                    static_cast<int>(face["index"].number)),
                         face["onlyWithKana"].isTrue()};
    }
    for (const auto& [name, faceNames] : json["fonts"].members) {
        for (const Json& faceName : faceNames.items) {
            if (const auto face = m_faces.find(faceName.text); face != m_faces.end()) {
                // A map does not move its entries, so fonts can point at the faces in it.
                m_fonts[name].push_back(&face->second);
            } else {
                log::badContent("font", name, "no face is listed as " + faceName.text);
            }
        }
    }
}

const Fonts::Font& Fonts::font(const std::string& name) {
    // The flag is set before the reading, so a list that fails to load is not tried again for each
    // text.
    if (!std::exchange(m_listRead, true)) {
        readList();
    }
    if (!m_fonts.contains(name)) {
        // Without a list there is nothing to add to the report of that.
        if (!m_faces.empty()) {
            log::badContent("font", name, "not in the font list");
        }
        // Stored under the unknown name, so the report comes once. If "regular" is missing too,
        // the font has no faces.
        m_fonts[name] = m_fonts[kDefaultFont];
    }
    return m_fonts[name];
}

std::shared_ptr<const Word> Fonts::word(Typeface& face, std::u32string_view letters, bool rightToLeft) {
    if (m_words.size() >= kMostWords) {
        // Has to come before the reference below is taken. Words already handed out live on
        // through their shared pointers.
        m_words.clear();
    }
    auto& known = m_words[{std::u32string(letters), &face, rightToLeft}];
    if (!known) {
        const std::string text = unicode::encode(letters);
        known = std::make_shared<Word>(Word{&face, text, rightToLeft, face.measure(text, rightToLeft)});
    }
    return known;
}

TextLayout Fonts::layOut(std::string_view text, const TextStyle& style) {
    const std::scoped_lock lock(m_mutex);
    const std::u32string characters = unicode::decode(text);
    // Judged over the whole text, so a face for kana also serves the ideographs around them.
    const bool hasKana = std::ranges::any_of(characters, unicode::isKana);
    const Font& faces = font(style.font);
    const auto faceFor = [&](char32_t character) -> Typeface* {
        for (const Face* face : faces) {
            if ((hasKana || !face->onlyWithKana) && face->typeface->has(character)) {
                return face->typeface.get();
            }
        }
        return nullptr;
    };
    TextLayout layout = TextLayout::of(characters, style, {faceFor, std::bind_front(&Fonts::word, this)});
    if (!layout.missingGlyphs.empty() && !faces.empty()) {
        log::badContent("text", text, "no font has " + unicode::encode(layout.missingGlyphs));
    }
    return layout;
}

void Fonts::draw(Renderer& renderer, const DrawState& state, const TextLayout& layout, float fontSize,
                 float pixelsPerUnit) {
    // Rounds to eighths of a pixel: 24.48 becomes 24.5.
    const float pixelSize = std::round(fontSize * pixelsPerUnit * kSizesPerPixel) / kSizesPerPixel;
    // Written this way round, the test also turns away a size that is not a number.
    if (!(pixelSize > 0) || state.color.a == 0) {
        return;
    }
    // Glyphs are sharp only where their pixels fall on the screen's. The label and the words within it are
    // rounded apart, so that moving text does not shimmer.
    const Transform& onScreen = state.transform;
    // Text is snapped only while it is level and at the scale it was rasterised for: at 2 pixels a
    // unit, a scale of 2.00005 snaps and 2.01 does not.
    const bool snaps = onScreen.xAxis.y == 0 && std::abs(onScreen.xAxis.x - pixelsPerUnit) < kSameScale;
    const DrawState placed{
        {onScreen.xAxis, onScreen.yAxis, snaps ? rounded(onScreen.origin) : onScreen.origin}, state.color};
    const std::scoped_lock lock(m_mutex);
    for (const auto& [placedWord, exactPen] : layout.words) {
        const WordAtlas::Entry& entry = m_atlas.entry(renderer, placedWord, pixelSize);
        if (entry.page) {
            // Rounds in pixels and goes back to units: at 2 pixels a unit, 10.3 becomes 20.6, then
            // 21, then 10.5.
            const Vec2 pen = rounded(exactPen * pixelsPerUnit) / pixelsPerUnit;
            // The entry may have another size than was asked for. Asked for 24 with an entry of
            // 48, at 2 pixels a unit, each of its pixels covers 0.25 units.
            const float unitsPerPixel = pixelSize / entry.pixelSize / pixelsPerUnit;
            const Size size = entry.part.size() * unitsPerPixel;
            // The offset counts downwards and units count upwards, hence the minus here and the
            // height taken off below.
            const Vec2 topLeft = pen + Vec2{entry.offset.x, -entry.offset.y} * unitsPerPixel;
            renderer.drawImage(placed, *entry.page, entry.part,
                               {topLeft.x, topLeft.y - size.height, size.width, size.height});
        }
    }
}

} // namespace engine
