#pragma once

#include "engine/render/TextLayout.h"
#include "engine/render/WordAtlas.h"

#include <map>
#include <mutex>
#include <tuple>

namespace engine {

struct DrawState;

/// The fonts of "fonts/fonts.json", each a list of faces in which every character is looked for in turn.
/// Laying out is safe from any thread and needs no window.
class Fonts {
public:
    Fonts();
    ~Fonts();

    /// An unknown font is reported as bad content and replaced by "regular".
    TextLayout layOut(std::string_view text, const TextStyle& style);

    /// Draws laid-out text from glyphs rasterised at `pixelsPerUnit`.
    void draw(Renderer& renderer, const DrawState& state, const TextLayout& layout, float fontSize,
              float pixelsPerUnit);

    void beginFrame() { m_atlas.trim(); }

private:
    struct Face {
        std::unique_ptr<Typeface> typeface;
        /// Japanese and Chinese draw some ideographs differently; kana tell which a text is.
        bool onlyWithKana = false;
    };
    using Font = std::vector<const Face*>;

    void readList();
    const Font& font(const std::string& name);
    std::shared_ptr<const Word> word(Typeface& face, std::u32string_view letters, bool rightToLeft);

    std::mutex m_mutex;
    bool m_listRead = false;
    std::map<std::string, Face> m_faces;
    std::map<std::string, Font> m_fonts;
    std::map<std::tuple<std::u32string, Typeface*, bool>, std::shared_ptr<const Word>> m_words;
    WordAtlas m_atlas;
};

} // namespace engine
