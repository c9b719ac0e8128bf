#pragma once

#include "ui/screens/play/ResultSheet.h"

// Result pages outside the game's flow: the factory makes them by id, and no screen opens them.
namespace melorune {

/// A page for a song that was not passed.
class UIFailure : public ResultSheet {
public:
    bool init() override;

private:
    void showResult() override;
};

/// A result page with a single button, which leads to a tab page.
class PlainResultPage : public ResultSheet {
public:
    void popFromUIStack(bool& allow, bool fromBackKey) override;

protected:
    explicit PlainResultPage(eUI tab) : m_tab(tab) {}

    bool openPage(std::string_view file);

private:
    void _onBackBtnClicked() const;

    eUI m_tab;
};

class UIResultLevelUp : public PlainResultPage {
public:
    UIResultLevelUp() : PlainResultPage(eUI::MusicTab) {}

    bool init() override { return openPage("levelup_pass.csb"); }

private:
    void showResult() override;
    /// Null when the run reached no new grade worth a word.
    const char* praise() const;
};

class UIResultLevelUpHall : public PlainResultPage {
public:
    UIResultLevelUpHall() : PlainResultPage(eUI::HallTab) {}

    bool init() override { return openPage("hall_levelup_pass.csb"); }

private:
    void showResult() override;
};

} // namespace melorune
