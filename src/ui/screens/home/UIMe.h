#pragma once

#include "ui/UIDialog.h"
#include "ui/screens/home/TabPage.h"

#include <any>

namespace melorune {

/// The settings page.
class UIMe : public TabPage {
public:
    bool init() override;

private:
    void Refresh();
};

/// The language chooser, which takes the settings page's place while it is open.
class UILanguage : public UIDialog {
public:
    bool init() override;

protected:
    void onExit() override { showSettings(true); }

private:
    void _onLanguageItemSelected(const std::any& language);
    void addList();
    void applyChoice();
    static void showSettings(bool visible);

    eLanguage m_selected = eLanguage::English;
};

} // namespace melorune
