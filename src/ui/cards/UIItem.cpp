#include "ui/cards/UIItem.h"

namespace melorune {

bool UIItem::loadCard(std::string_view file) {
    if (!loadRoot(file)) {
        return false;
    }
    getTextFontSize(root());
    return true;
}

void UIItem::getTextFontSize(Node& root) {
    m_textFontSizes.clear();
    noteLabelsBelow(root);
}

void UIItem::noteLabelsBelow(Node& parent) {
    for (const auto& child : parent.children()) {
        if (const auto label = child.as<engine::Label>()) {
            m_textFontSizes.push_back({label, label->text(), label->style()});
        }
        noteLabelsBelow(*child);
    }
}

void UIItem::setTextFontSize() {
    for (const auto& [label, text, style] : m_textFontSizes) {
        label->setStyle(style);
        label->setText(text);
    }
    root().retranslate();
}

} // namespace melorune
