/*
 * Gives a page its list of cards and reports the page's counts whenever the player may be leaving.
 * A derived page calls loadPage first, since list() has nothing to refer to before that.
 */
#include "ui/screens/home/TabPage.h"

#include "core/CLogic.h"
#include "engine/scene/Director.h"
#include "platform/NativeUtils.h"

namespace melorune {
namespace {

constexpr float kListLift = 2;

// Relies on the song cards standing next to each other in eUI.
bool isSongCard(eUI card) {
    return card >= eUI::CardPlayMusic && card <= eUI::CardLockedDiamond;
}

} // namespace

bool TabPage::loadPage(std::string_view file) {
    if (!loadRoot(file)) {
        return false;
    }
    const engine::Rect betweenBars{0, logic().pageAreaBottom + kListLift,
                                   engine::director().visibleSize().width, logic().pageAreaHeight};
    m_list = engine::make<CardList>(betweenBars);
    node("listHolder").addChild(m_list);
    timeline().play();
    return true;
}

void TabPage::onKeyReleased(engine::Key key) {
    // The home key reports even from behind another screen, the back key only when this page is in
    // front.
    if (key == engine::Key::Home || (key == engine::Key::Back && isInFront())) {
        _reportItemPv();
    }
    if (key == engine::Key::Back) {
        logic().playBtnEffect();
        goBack();
    }
}

void TabPage::onEnter() {
    // Pages are numbered from HomeTab, which is 0.
    NativeUtils::notifyUIChange(static_cast<int>(id()) - static_cast<int>(eUI::HomeTab));
}

void TabPage::onExit() {
    _reportItemPv();
    for (const CardList::Row& row : list().rows()) {
        if (!isSongCard(row.card)) {
            CItemGeneratorManager::instance().clearItemsByType(row.card);
        }
    }
}

} // namespace melorune
