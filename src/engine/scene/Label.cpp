/*
 * Keeps a finished text layout beside the text and its style, and makes a new one when either
 * changes. The setters pass through one comparison, so setting an equal value costs no layout.
 * Each layout also sets the node's size, and drawing reuses it. Laying out takes the fonts from
 * the living director, so a label cannot be built without one.
 */
#include "engine/scene/Label.h"

#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Label::Label(std::string_view text, TextStyle style) : m_text(text), m_style(std::move(style)) {
    setAnchor(kCenter);
    // The getters and `draw` read the layout unchecked, so there must be one from the start.
    layOut();
}

Label::Label(std::string_view text, std::string_view font, float fontSize)
    : Label(text, {.font = std::string(font), .size = fontSize}) {}

void Label::setText(std::string_view text) {
    if (m_text != text) {
        m_text = text;
        layOut();
    }
}

void Label::setStyle(TextStyle style) {
    change(m_style, std::move(style));
}

void Label::setFont(std::string_view font) {
    change(m_style.font, std::string(font));
}

void Label::setFontSize(float size) {
    change(m_style.size, size);
}

// Changing both settings lays the text out twice.
void Label::setAlignment(Align align, VerticalAlign verticalAlign) {
    change(m_style.align, align);
    change(m_style.verticalAlign, verticalAlign);
}

void Label::setBox(Size box) {
    change(m_style.box, box);
}

void Label::setWrapping(bool wrap) {
    change(m_style.wrap, wrap);
}

template <typename Value>
void Label::change(Value& setting, Value value) {
    if (setting != value) {
        setting = std::move(value);
        layOut();
    }
}

Rect Label::textBox() const {
    return m_layout->textBox;
}

float Label::shrink() const {
    return m_layout->shrink;
}

int Label::lineCount() const {
    return m_layout->lineCount;
}

const std::u32string& Label::missingGlyphs() const {
    return m_layout->missingGlyphs;
}

void Label::layOut() {
    m_layout = std::make_shared<TextLayout>(director().fonts().layOut(m_text, m_style));
    setSize(m_layout->size);
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    // While its scale is changing the text is stretched from its plain size, not rasterised anew each frame.
    const float scale = std::max(state.transform.xAxis.length(), state.transform.yAxis.length());
    // Recorded even when the label lies outside the clip. Zero marks a label not drawn before,
    // which counts as steady. Going from 2 to 2.2 draws once at the plain scale, and the next
    // drawing at 2.2 uses 2.2.
    const float previous = std::exchange(m_drawnScale, scale);
    const bool steady = previous == scale || previous == 0;
    if (state.transform.apply(Rect::of(size())).intersects(renderer.clip())) {
        director().fonts().draw(renderer, state, *m_layout, m_style.size * m_layout->shrink,
                                steady ? scale : renderer.pixelsPerUnit());
    }
}

} // namespace engine
