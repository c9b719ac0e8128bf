#pragma once

#include "ui/screens/home/SongViews.h"
#include "ui/screens/home/TabPage.h"

namespace melorune {

/// The song list: a card for every song, opened at the one played last or where the player left it.
class UIMusic : public TabPage {
public:
    bool init() override;

protected:
    void _reportItemPv() override { m_views.report(); }
    void onExit() override;

private:
    void RefreshMusic();
    static float placeOfList();
    /// Also clears the request to seek the song of the last run.
    static float depthOf(int levelId);
    void calcItemShow();
    void calcFirstItemShow(int first, int last);

    std::vector<int> m_songs; ///< Level ids, by row.
    SongViews m_views{CardOrigin::SongList};
    int m_firstShownRow = -1;
    int m_lastShownRow = -1;
};

} // namespace melorune
