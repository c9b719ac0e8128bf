#pragma once

#include "services/online/MessageSDKPresentor.h"
#include "ui/screens/home/SongViews.h"
#include "ui/screens/home/TabPage.h"

namespace melorune {

struct HomePageInfo;

/// The home page: a record with the current song, over a list of offers. Scrolling folds the record away.
class UIHome : public TabPage, private MessageSDKPresentor::IMessageSDKView {
public:
    bool init() override;
    /// Takes a `HomePageInfo`.
    void Notify(Payload record) override;

protected:
    void onEnter() override;
    void onExit() override;
    void _reportItemPv() override { m_views.report(); }

private:
    /// By priority: the lowest comes first, and of two equal ones the second is dropped.
    using Cards = std::map<unsigned, CardList::Row>;

    void showTitle(const CLevelInfo& song);
    void fitTitle();
    std::vector<CardList::Row> buildRows(const HomePageInfo& page);
    void addSongCards(Cards& cards);
    static void addHallCards(Cards& cards, bool unvisitedHall);
    void _removeItem(eUI card);

    void foldRecord();
    void snapRecord();

    void updateMessage();
    void showMessage(int count) override;

    int m_currentLevel = 0;
    float m_cdHeight = 0;
    SongViews m_views{CardOrigin::HomePage};
    MessageSDKPresentor m_presenter{this};
};

} // namespace melorune
