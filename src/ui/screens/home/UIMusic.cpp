#include "ui/screens/home/UIMusic.h"

#include "core/CLogic.h"
#include "core/Notifications.h"
#include "data/levels/CLevelManager.h"
#include "data/player/CLevelRecord.h"
#include "data/player/CUserData.h"

namespace melorune {
namespace {

constexpr float kRowHeight = 202;

/// What outlives the page, which is made anew on every visit.
struct ListMemory : CSingleton<ListMemory> {
    bool bShown = false;
    float lastDepth = 0;
};

eUI cardFor(eUnlockFlag state) {
    switch (state) {
    case eUnlockFlag::LockedByLevel:
    case eUnlockFlag::JustOpenedByLevel:
    case eUnlockFlag::OpenedByLevel:
        return eUI::CardLockedLevel;
    case eUnlockFlag::LockedByStars:
    case eUnlockFlag::JustOpenedByStars:
    case eUnlockFlag::OpenedByStars:
        return eUI::CardLockedStar;
    case eUnlockFlag::Open:
        return eUI::CardPlayMusic;
    case eUnlockFlag::BoughtWithDiamonds:
    case eUnlockFlag::LockedForDiamonds:
        return eUI::CardLockedDiamond;
    default:
        return eUI::CardLockedPay;
    }
}

CardList::Row songRow(int levelId) {
    const CLevelRecord* const record = logic().GetLevelRecord(levelId);
    return {record ? cardFor(record->unlockState) : eUI::None,
            [levelId](ItemGenerator& card) { card.Notify(songForCard(levelId, CardOrigin::SongList)); },
            kRowHeight};
}

} // namespace

bool UIMusic::init() {
    if (!loadPage("UIMusicLayer.csb")) {
        return false;
    }
    observe(notification::kLevelStateChanged, [this] { RefreshMusic(); });
    RefreshMusic();
    list().onScroll([this] { calcItemShow(); });
    calcItemShow();
    return true;
}

void UIMusic::RefreshMusic() {
    const CLevelManager& levels = CLevelManager::instance();
    m_songs.clear();
    std::ranges::copy_if(levels.GetShowLevels(), std::back_inserter(m_songs), [&levels](int id) {
        return levels.GetLevel(id) && levels.GetLevel(id)->getType() != LevelType::Hall;
    });
    std::vector<CardList::Row> rows;
    std::ranges::transform(m_songs, std::back_inserter(rows), songRow);
    rows.push_back({.card = eUI::CardNoMore, .height = kRowHeight});
    list().setRows(std::move(rows), placeOfList());
    reportScreen(ShowTab::SongList, ShowArea::None, ShowAction::ListBuilt);
}

// At the song played last, unless that was started from this page, which is then found as it was left.
float UIMusic::placeOfList() const {
    CLevelManager& levels = CLevelManager::instance();
    const bool firstVisit = !std::exchange(ListMemory::instance().bShown, true);
    if (!firstVisit && !levels.relocatesList()) {
        return ListMemory::instance().lastDepth;
    }
    levels.setRelocatesList(false);
    const int nLastLevel = firstVisit ? CUserData::instance().GetLastLevel() : levels.currentLevel();
    const int index = levels.GetIndexByLevelID(nLastLevel);
    return index > levels.GetCommonLevelCount() ? 0 : static_cast<float>(index - 1) * kRowHeight;
}

void UIMusic::calcItemShow() {
    const float top = list().depth();
    calcFirstItemShow(static_cast<int>(top / kRowHeight),
                      static_cast<int>((top + list().height()) / kRowHeight));
}

void UIMusic::calcFirstItemShow(int first, int last) {
    for (int row = std::max(first, 0); row <= last && row < std::ssize(m_songs); ++row) {
        if (row < m_firstShownRow || row > m_lastShownRow) {
            m_views._onItemPV(row, m_songs[row]);
        }
    }
    m_firstShownRow = first;
    m_lastShownRow = last;
}

void UIMusic::onExit() {
    TabPage::onExit();
    ListMemory::instance().lastDepth = list().depth();
}

} // namespace melorune
