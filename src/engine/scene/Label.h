#pragma once

#include "engine/render/TextStyle.h"
#include "engine/scene/Node.h"

namespace engine {

struct TextLayout;

/// UTF-8 text in the node's colour, anchored at its centre. The node is as large as its box, or as its text
/// where the box leaves a side open; text that would leave the box is shrunk until it fits.
class Label : public Node {
public:
    explicit Label(std::string_view text = {}, TextStyle style = {});
    Label(std::string_view text, std::string_view font, float fontSize);

    const std::string& text() const { return m_text; }
    void setText(std::string_view text);

    const TextStyle& style() const { return m_style; }
    void setStyle(TextStyle style);

    // Each of these changes one field of the style.
    const std::string& font() const { return m_style.font; }
    void setFont(std::string_view font);
    float fontSize() const { return m_style.size; }
    void setFontSize(float size);
    void setAlignment(Align align, VerticalAlign verticalAlign = VerticalAlign::Middle);
    void setBox(Size box);
    void setWrapping(bool wrap);

    /// The box that the lines really take, in the node's space.
    Rect textBox() const;
    /// The factor by which the text was shrunk to fit; 1 when it fits as it is.
    float shrink() const;
    int lineCount() const;
    /// The characters that no font has. They are also reported as bad content.
    const std::u32string& missingGlyphs() const;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    template <typename Value>
    void change(Value& setting, Value value);
    void layOut();

    std::string m_text;
    TextStyle m_style;
    std::shared_ptr<const TextLayout> m_layout;
    float m_drawnScale = 0; ///< Pixels per unit at the last drawing.
};

} // namespace engine
