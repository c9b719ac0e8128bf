#include "engine/render/Fonts.h"

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Typeface.h"
#include "engine/render/Unicode.h"

#include <SDL_ttf.h>
#include <rapidjson/document.h>

namespace engine {
namespace {

constexpr std::string_view kFolder = "fonts/";
constexpr std::string_view kList = "fonts/fonts.json";
constexpr const char* kDefaultFont = "regular";
constexpr std::size_t kMostWords = 8192;

// Sizes this close together share their rasterised words.
constexpr float kSizesPerPixel = 8;
constexpr float kSameScale = 1e-4f;

/// The member of that name; a null value when there is none or `json` is no object.
const rapidjson::Value& member(const rapidjson::Value& json, const char* name) {
    static const rapidjson::Value kAbsent;
    return json.IsObject() && json.HasMember(name) ? json[name] : kAbsent;
}

Vec2 rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

} // namespace

Fonts::Fonts() {
    TTF_Init();
}

Fonts::~Fonts() {
    m_faces.clear();
    TTF_Quit();
}

void Fonts::readList() {
    rapidjson::Document json;
    json.Parse(files().read(kList).value_or("").c_str());
    if (!member(json, "faces").IsObject() || !member(json, "fonts").IsObject()) {
        log::badContent("font list", kList, "missing, or not a JSON object with faces and fonts");
        return;
    }
    for (const auto& [name, face] : json["faces"].GetObject()) {
        if (const auto& file = member(face, "file"); file.IsString()) {
            const auto& index = member(face, "index");
            m_faces[name.GetString()] = {std::make_unique<Typeface>(std::string(kFolder) + file.GetString(),
                                                                    index.IsInt() ? index.GetInt() : 0),
                                         member(face, "onlyWithKana").IsTrue()};
        }
    }
    for (const auto& [name, faces] : json["fonts"].GetObject()) {
        Font& listed = m_fonts[name.GetString()];
        for (rapidjson::SizeType index = 0; faces.IsArray() && index < faces.Size(); ++index) {
            const auto face = m_faces.find(faces[index].IsString() ? faces[index].GetString() : "");
            if (face == m_faces.end()) {
                log::badContent("font", name.GetString(), "it names a face that is not listed");
            } else {
                listed.push_back(&face->second);
            }
        }
    }
}

const Fonts::Font& Fonts::font(const std::string& name) {
    if (!std::exchange(m_listRead, true)) {
        readList();
    }
    if (!m_fonts.contains(name)) {
        if (m_fonts.contains(kDefaultFont)) {
            log::badContent("font", name, "not in the font list");
        }
        m_fonts[name] = m_fonts[kDefaultFont];
    }
    return m_fonts[name];
}

std::shared_ptr<const Word> Fonts::word(Typeface& face, std::u32string_view letters, bool rightToLeft) {
    if (m_words.size() >= kMostWords) {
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
    const float pixelSize = std::round(fontSize * pixelsPerUnit * kSizesPerPixel) / kSizesPerPixel;
    if (!(pixelSize > 0) || state.color.a == 0) {
        return;
    }
    // Glyphs are sharp only where their pixels fall on the screen's. The label and the words within it are
    // rounded apart, so that moving text does not shimmer.
    const Transform& onScreen = state.transform;
    const bool snaps = onScreen.xAxis.y == 0 && std::abs(onScreen.xAxis.x - pixelsPerUnit) < kSameScale;
    const DrawState placed{
        {onScreen.xAxis, onScreen.yAxis, snaps ? rounded(onScreen.origin) : onScreen.origin}, state.color};
    const std::scoped_lock lock(m_mutex);
    for (const auto& [placedWord, exactPen] : layout.words) {
        const WordAtlas::Entry& entry = m_atlas.entry(renderer, placedWord, pixelSize);
        if (entry.page) {
            const Vec2 pen = rounded(exactPen * pixelsPerUnit) / pixelsPerUnit;
            const float unitsPerPixel = pixelSize / entry.pixelSize / pixelsPerUnit;
            const Size size = entry.part.size() * unitsPerPixel;
            const Vec2 topLeft = pen + Vec2{entry.offset.x, -entry.offset.y} * unitsPerPixel;
            renderer.drawImage(placed, *entry.page, entry.part,
                               {topLeft.x, topLeft.y - size.height, size.width, size.height});
        }
    }
}

} // namespace engine
