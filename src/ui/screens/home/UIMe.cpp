/*
 * Builds the settings page as a list of cards and, in a dialog that takes its place, the choice of
 * a language. A tapped row announces its language in a notification, which the dialog merely keeps
 * in `m_selected`; `applyChoice` saves it and tells the interface when the choice is confirmed.
 * The settings page is hidden once the dialog is set up and shown again on its exit.
 */
#include "ui/screens/home/UIMe.h"

#include "analytics/records/CUIShowArchive.h"
#include "core/CLogic.h"
#include "core/Notifications.h"
#include "data/player/CUserData.h"
#include "engine/scene/Director.h"
#include "sound/SimpleAudioMixEngine.h"
#include "ui/UIManager.h"
#include "ui/cards/SettingsRows.h"
#include "ui/text/LanguageManage.h"

namespace melorune {

bool UIMe::init() {
    if (!loadPage("Layer_setting.csb")) {
        return false;
    }
    observe(notification::kRefreshSettings, [this] { Refresh(); });
    Refresh();
    reportScreen(ShowTab::Settings, ShowArea::None, ShowAction::Shown);
    return true;
}

// The tone card is listed only if the mix switch is on at this moment, so a change of that switch
// shows after the next `kRefreshSettings`.
void UIMe::Refresh() {
    std::vector<CardList::Row> rows;
    for (const eUI card : {eUI::CardSound, eUI::CardTone, eUI::CardInviteFriends, eUI::CardFeedback,
                           eUI::CardRate, eUI::CardLanguage, eUI::CardVersion}) {
        if (card != eUI::CardTone || SimpleAudioMixEngine::getInstance().getEnableMixSwitch()) {
            rows.push_back({card});
        }
    }
    list().setRows(std::move(rows));
}

bool UILanguage::init() {
    if (!openLayout("Layer_choselanguage.csb")) {
        return false;
    }
    // Set before `addList`, whose rows are told the pending choice from it.
    m_selected = LanguageManage::getInstance().getsettinglanguageType();
    keep(engine::notifications().observe(notification::kChooseLanguage, [this](const std::any& language) {
        _onLanguageItemSelected(language);
    }));

    translate("text_done", "language_done");
    onClick("button_back", [this] { close(); });
    onClick("button_done", [this] { applyChoice(); });
    addList();
    showSettings(false);
    return true;
}

// A row that was tapped names its language; it is only applied once the choice is confirmed.
void UILanguage::_onLanguageItemSelected(const std::any& language) {
    // The pointer form of `any_cast` gives null for another type, so such a notification changes
    // nothing instead of throwing.
    if (const auto* const chosen = std::any_cast<eLanguage>(&language)) {
        m_selected = *chosen;
    }
}

void UILanguage::addList() {
    std::vector<CardList::Row> rows;
    rows.reserve(kOfferedLanguages.size());
    for (const eLanguage language : kOfferedLanguages) {
        // A row that scrolls into view must show the pending choice, not the language in use.
        rows.push_back({eUI::CardLanguageChoice, [this, language](ItemGenerator& row) {
                            row.Notify(LanguageChoice{language, m_selected});
                        }});
    }
    const float bottom = node("Node_Bottom").y();
    add<CardList>(engine::Rect{0, bottom, root().width(), node("Node_Top").y() - bottom})
        ->setRows(std::move(rows));
}

void UILanguage::applyChoice() {
    close();
    LanguageManage& texts = LanguageManage::getInstance();
    // Confirming the language in use changes nothing. Otherwise the choice is stored before the
    // interface is told, and the settings tab is asked for last, because a rebuilt tab bar starts
    // with no tab selected.
    if (m_selected != texts.getsettinglanguageType()) {
        CUserData::instance().setLanguageType(static_cast<int>(m_selected));
        texts.getuserlanguagetype();
        UIManager::instance().onLanguageChanged(m_selected);
        logic().TouchHome(eUI::SettingsTab);
    }
}

void UILanguage::showSettings(bool visible) {
    if (UIBase* const settings = UIManager::instance().GetUI(eUI::SettingsTab)) {
        settings->setVisible(visible);
    }
}

} // namespace melorune
