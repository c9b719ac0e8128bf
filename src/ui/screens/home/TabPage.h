#pragma once

#include "ui/UIBase.h"
#include "ui/cards/CardList.h"

namespace melorune {

/// What the four tab pages share: a list of cards between the two bars, and the back key.
class TabPage : public UIBase {
public:
    void onKeyReleased(engine::Key key) override;
    void onLanguageChanged(eLanguage /*language*/) override { list().reload(); }

protected:
    /// Loads the page's layout, plays it, and adds the list between the two bars.
    bool loadPage(std::string_view file);
    CardList& list() const { return *m_list; }

    /// The player may be about to leave the game: report what has been counted.
    virtual void _reportItemPv() {}

    /// Tells the Java side which page shows.
    void onEnter() override;
    /// Reports, and drops the pooled cards of the page's rows; song cards, which pages share, are kept.
    void onExit() override;

private:
    engine::Ref<CardList> m_list;
};

} // namespace melorune
