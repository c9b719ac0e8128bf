/*
 * Keeps list cards reusable. Loading a layout notes the designed text and style of the labels
 * below its root, and setTextFontSize puts them back before a new row is bound. The notes must be
 * taken before any text is changed, which is why loadCard takes them itself.
 */
#include "ui/cards/UIItem.h"

#include "engine/actions/Actions.h"
#include "platform/NativeUtils.h"

namespace melorune {
namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr float kPauseSeconds = 0.3f;
constexpr std::string_view kDisappearing = "disappearing";

} // namespace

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

void UIItem::_disappear(std::function<void()> onGone) {
    root().run(engine::act::fadeOut(kFadeSeconds), kDisappearing);
    // A timer, unlike an action, also ends when the card has been scrolled away meanwhile.
    after(kFadeSeconds + kPauseSeconds, std::move(onGone));
}

void UIItem::reappear() {
    // Stopped before the opacity is reset, or a fade still running would go on lowering it.
    root().stopAction(kDisappearing);
    root().setOpacity(engine::kOpaque);
}

void UIItem::showInviteTarget(std::string_view iconName) {
    // The picture changes only where WeChat is missing and Facebook is installed; otherwise the
    // icon stays as it is.
    if (!NativeUtils::isWeChatInstalled() && NativeUtils::isFacebookInstalled()) {
        sprite(iconName).setPicture("icon_facebook.png");
    }
}

} // namespace melorune
