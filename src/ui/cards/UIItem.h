#pragma once

#include "ui/UIBase.h"

#include <vector>

namespace melorune {

/// The base of every list card. A card is drawn around its origin, and is pooled: `Notify` binds it to one
/// row after another, perhaps in another language than before, and must leave nothing of the former row.
class UIItem : public UIBase {
public:
    /// The card's row was touched where no button is.
    virtual void onClicked() {}
    virtual void onHighlight() {}
    virtual void onUnhighlight() {}

    void setSource(int source) { m_source = source; }
    int source() const { return m_source; }

protected:
    /// Loads the card's layout and notes how its labels were designed.
    bool loadCard(std::string_view file);

    void getTextFontSize(Node& root);

    /// Gives the labels back the texts, fonts and sizes of the layout, so that translating starts afresh.
    void setTextFontSize();

    /// Fades a spent card out, and then calls `onGone`, which has its row removed.
    void _disappear(std::function<void()> onGone);
    /// Undoes that, for a card that comes back from the pool.
    void reappear();

    /// Shows the friends' network as the icon where an invitation would go there.
    void showInviteTarget(std::string_view iconName);

private:
    struct DesignedText {
        engine::Ref<engine::Label> label;
        std::string text;
        engine::TextStyle style;
    };

    void noteLabelsBelow(Node& parent);

    int m_source = 0;
    std::vector<DesignedText> m_textFontSizes;
};

} // namespace melorune
