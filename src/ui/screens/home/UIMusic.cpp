#include "ui/screens/home/UIMusic.h"

#include "core/CLogic.h"
#include "core/Notifications.h"
#include "data/levels/CLevelManager.h"
#include "data/player/CLevelRecord.h"
#include "data/player/CUserData.h"

namespace melorune {
namespace {

constexpr float kRowHeight = 202;
/// The first visit is placed a moment after the list has been built.
constexpr float kFirstPlacingDelay = 0.1f;

/// What outlives the page, which is made anew on every visit.
struct ListMemory : CSingleton<ListMemory> {
    bool bShown = false;
    float lastDepth = 0;
    int songRows = 0; ///< 0 until counted.
};

// Counted once: a catalogue that changes later in the process keeps the list as long as it was.
int songRowCount() {
    int& count = ListMemory::instance().songRows;
    if (count == 0) {
        count = static_cast<int>(
            std::ranges::count_if(CLevelManager::instance().GetLevels(), [](const auto& level) {
                const LevelType type = level.second.getType();
                return type == LevelType::Ordinary || type == LevelType::Paid || type == LevelType::Featured;
            }));
    }
    return count;
}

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

/// A level that is missing, or is a hall, leaves its row empty.
CardList::Row songRow(int levelId) {
    const CLevel* const level = CLevelManager::instance().GetLevel(levelId);
    const CLevelRecord* const record =
        level && level->getType() != LevelType::Hall ? logic().GetLevelRecord(levelId) : nullptr;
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
    // Rows past the end of the show list stay empty.
    const std::vector<int>& shown = CLevelManager::instance().GetShowLevels();
    const int count = songRowCount();
    m_songs.assign(count, 0);
    std::copy_n(shown.begin(), std::min(count, static_cast<int>(shown.size())), m_songs.begin());
    std::vector<CardList::Row> rows;
    std::ranges::transform(m_songs, std::back_inserter(rows), songRow);
    rows.push_back({.card = eUI::CardNoMore, .height = kRowHeight});

    if (std::exchange(ListMemory::instance().bShown, true)) {
        list().setRows(std::move(rows), placeOfList());
    } else {
        list().setRows(std::move(rows));
        after(kFirstPlacingDelay, [this] {
            list().setOffset({0, list().minOffset().y + depthOf(CUserData::instance().GetLastLevel())});
        });
    }
    reportScreen(ShowTab::SongList, ShowArea::None, ShowAction::ListBuilt);
}

// As the list was left, unless a run was started from another page: then at the song of that run.
float UIMusic::placeOfList() {
    CLevelManager& levels = CLevelManager::instance();
    return levels.relocatesList() ? depthOf(levels.currentLevel()) : ListMemory::instance().lastDepth;
}

// With the song at the top, or the list's end at the bottom.
float UIMusic::depthOf(int levelId) {
    CLevelManager& levels = CLevelManager::instance();
    levels.setRelocatesList(false);
    const int index = levels.GetIndexByLevelID(levelId);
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
