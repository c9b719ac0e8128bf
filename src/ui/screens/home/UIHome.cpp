/*
 * Builds the home page: the current song, a record that folds as the list scrolls, the cards and
 * the message bell. Notify brings the data and either refreshes the messages alone or shows the
 * song and rebuilds the rows. The cards come from several sources and are gathered by priority,
 * which gives their order on the page. The depth of the list drives the record: foldRecord follows
 * it, and snapRecord ends a half fold. ListMemory carries that depth from one home page to the
 * next, written in onExit and read in Notify.
 */
#include "ui/screens/home/UIHome.h"

#include "core/CLogic.h"
#include "core/HomePageInfo.h"
#include "core/Notifications.h"
#include "data/levels/CLevelManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/NotificationCenter.h"
#include "platform/NativeUtils.h"
#include "services/plugins/CHallLogicPlugin.h"
#include "ui/text/LanguageManage.h"

#include <array>
#include <ranges>

namespace melorune {
namespace {

// With songs at 100, 200, 300 and so on, the sign-in card follows the second song, then come the
// halls from 210 up and the invitation at 250, all before the third song. Feedback at 601 follows
// the sixth song.
enum eItemPri : unsigned {
    kUnderRecord = 1,
    kFirstPurchase = 10,
    kVideo = 20,
    kSongStep = 100, ///< Songs have the multiples of this, and so come between the later cards.
    kSignIn = 201,
    kFirstHall = 210,
    kInvite = 250,
    kFeedback = 601,
};

constexpr float kOfferRowHeight = 190;

/// Of the window's width, the most that the song's title may take.
constexpr float kTitleShare = 0.9f;
constexpr std::array kTitles{"songname", "songname_shadow"};

// The record folds between these frames.
constexpr float kOpenFrame = 60;
constexpr float kFoldedFrame = 97;

/// Where the last home page was left.
struct ListMemory : CSingleton<ListMemory> {
    // A depth of 0 is the top of the list, where the record is open.
    float lastDepth = 0;
};

// A bought song keeps the kind of card it was sold on. None tells addSongCards to leave the song
// out.
eUI cardFor(eUnlockFlag state) {
    switch (state) {
    case eUnlockFlag::LockedForGold:
    case eUnlockFlag::BoughtWithGold:
        return eUI::CardLockedPay;
    case eUnlockFlag::LockedForDiamonds:
    case eUnlockFlag::BoughtWithDiamonds:
        return eUI::CardLockedDiamond;
    case eUnlockFlag::Open:
        return eUI::CardPlayMusic;
    default:
        return eUI::None;
    }
}

/// How far a list that was let go at this speed will still slide.
float coastingDistance(float speed) {
    // Adds up the speed of each step until it is 1 or less. With a friction of 0.5, a speed of 4
    // would give 4 + 2 + 1 = 7. The sign of the speed is kept, and the loop ends only because
    // friction is below 1.
    float distance = speed;
    while (std::abs(speed) > 1) {
        speed *= engine::ScrollView::kFriction;
        distance += speed;
    }
    return distance;
}

} // namespace

bool UIHome::init() {
    if (!loadPage("UIHomeLayer.csb")) {
        return false;
    }
    // The list reaches up to the higher marker. The distance between the markers becomes the
    // height of a first row without a card, which keeps the other cards below the open record.
    const float listTop = node("Node_HideCD_Location").y();
    m_cdHeight = listTop - node("Node_ShowCD_Location").y();
    list().setY(logic().pageAreaBottom);
    list().setSize({list().width(), listTop - logic().pageAreaBottom});

    // The level is read at the click, so the button starts the song of the latest Notify.
    button("button_play").onClick([this] { logic().TouchLevel(m_currentLevel); });
    button("button_message").onClick(NativeUtils::startMessageBox);
    translate("play", "Play");
    keep(engine::notifications().observe(notification::kRemoveHomeCard, [this](const std::any& card) {
        if (const auto* const id = std::any_cast<eUI>(&card)) {
            _removeItem(*id);
        }
    }));
    list().onScroll([this] { foldRecord(); });
    foldRecord();
    everyFrame([this](float) { snapRecord(); });
    reportScreen(ShowTab::Home, ShowArea::None, ShowAction::Shown);
    return true;
}

void UIHome::onEnter() {
    updateMessage();
    TabPage::onEnter();
}

void UIHome::onExit() {
    TabPage::onExit();
    ListMemory::instance().lastDepth = list().depth();
}

void UIHome::Notify(Payload record) {
    const auto* const page = record.as<HomePageInfo>();
    if (!page) {
        return;
    }
    // A message refresh ends here and leaves the song, the rows and the view counts alone.
    if (page->messageRefresh) {
        m_presenter.onUiUpdate();
        return;
    }
    // Views are counted by place, and the new rows may put another song there, so the old counts
    // go out first.
    _reportItemPv();
    m_currentLevel = page->currentLevel.Id;
    showTitle(page->currentLevel);
    list().setRows(buildRows(*page), ListMemory::instance().lastDepth);
}

void UIHome::showTitle(const CLevelInfo& song) {
    const LanguageManage& texts = LanguageManage::getInstance();
    const std::string number = CLogic::songId2Str(song.Id);
    const std::string name = texts.getlanguageData(song.Name);
    // The English form goes in first; the translated pattern then gets the same number and name.
    label("songname").setText(number + ". " + name);
    texts.setTextForLanguageEx(&label("songname"), "music_title2", number, name);
    fitTitle();
    label("composer").setText(texts.getlanguageData(song.composer));
}

// A long name is scaled down as a whole rather than cut, together with its shadow where there is one.
void UIHome::fitTitle() {
    const auto limit =
        static_cast<float>(static_cast<int>(engine::director().visibleSize().width * kTitleShare));
    engine::Label& title = label("songname");
    // An earlier long title may have left a smaller scale, so measuring starts from full size. A
    // title 900 wide with a limit of 675 then gets 0.75.
    title.setScale(1);
    const float scale = title.width() > limit ? limit / title.width() : 1;
    for (const char* const name : kTitles) {
        if (engine::Node* const node = find(name)) {
            node->setScale(scale);
        }
    }
}

std::vector<CardList::Row> UIHome::buildRows(const HomePageInfo& page) {
    const auto offer = [](eUI card) { return CardList::Row{.card = card, .height = kOfferRowHeight}; };
    // These four rows are there on every home page; the others depend on the page's data, the
    // songs and the halls.
    Cards cards{{kUnderRecord, {.height = m_cdHeight}},
                {kVideo, offer(eUI::CardVideo)},
                {kInvite, offer(eUI::CardTaskInvite)},
                {kFeedback, offer(eUI::CardHomeFeedback)}};
    if (page.firstPurchase) {
        cards.emplace(kFirstPurchase, offer(eUI::CardFirstCharge));
    }
    if (page.signIn) {
        cards.emplace(kSignIn, CardList::rowOf(eUI::CardSignIn, page));
    }
    addSongCards(cards);
    addHallCards(cards, page.unvisitedHall);

    const auto rows = cards | std::views::values;
    return {rows.begin(), rows.end()};
}

void UIHome::addSongCards(Cards& cards) {
    unsigned priority = 0;
    for (const auto& [id, level] : CLevelManager::instance().GetLevels()) {
        if (level.getType() != LevelType::Paid && level.getType() != LevelType::Featured) {
            continue;
        }
        if (const eUI card = cardFor(songForCard(id, CardOrigin::HomePage).unlockState); card != eUI::None) {
            // Only a song that gets a card takes a step. If the second song is left out, the third
            // gets 200.
            priority += kSongStep;
            // Runs when a card is bound to its row: it asks for the song again, so the card gets
            // the present unlock state, and counts a view.
            const auto bind = [this, levelId = id,
                               place = static_cast<int>(priority)](ItemGenerator& generator) {
                generator.Notify(songForCard(levelId, CardOrigin::HomePage));
                m_views._onItemPV(place, levelId);
            };
            cards.emplace(priority, CardList::Row{card, bind});
        }
    }
}

// With an unvisited hall, each hall that is not locked and not yet entered gets a card, at 210,
// 211 and so on. Otherwise there is at most one card, for the first hall, and only while that is
// locked.
void UIHome::addHallCards(Cards& cards, bool unvisitedHall) {
    const auto halls = plugin<CHallLogicPlugin>().getRecordList();
    unsigned priority = kFirstHall;
    if (unvisitedHall) {
        for (const CHallInfo& hall : halls) {
            if (!hall.entered && hall.state != HallState::Locked) {
                cards.emplace(priority++, CardList::rowOf(eUI::CardHomeHallPlay, hall));
            }
        }
    } else if (!halls.empty() && halls.front().state == HallState::Locked) {
        cards.emplace(priority, CardList::rowOf(eUI::CardHomeHallView, halls.front()));
    }
}

void UIHome::_removeItem(eUI card) {
    auto rows = list().rows();
    // Works on a copy of the rows. The pooled cards are cleared only after the list has taken the
    // rows without them, and nothing is rebuilt if no row matched.
    if (std::erase_if(rows, [card](const CardList::Row& row) { return row.card == card; }) > 0) {
        list().setRows(std::move(rows));
        CItemGeneratorManager::instance().clearItemsByType(card);
    }
}

void UIHome::foldRecord() {
    // Depth 0 gives frame 60, half of m_cdHeight gives 78.5, and the full height gives 97.
    timelineOf("Lay_animCD").scrub(engine::mix(kOpenFrame, kFoldedFrame, list().depth() / m_cdHeight));
}

// A list that would come to rest with the record half folded glides on to the nearer end.
void UIHome::snapRecord() {
    // A zero vector means that no touch has ended since the record was last cleared, so this frame
    // has nothing to do.
    if (list().lastTouchEnd() == engine::Vec2{}) {
        return;
    }
    const float rest = list().depth() + coastingDistance(list().lastScrollDistance().y);
    // A list that will rest deeper than the record is left to slide. With a height of 300, a rest
    // at 200 glides on to 300, and a rest at 100 goes back to 0.
    if (rest >= 0 && rest <= m_cdHeight) {
        list().glideTo({0, list().minOffset().y + (rest > m_cdHeight / 2 ? m_cdHeight : 0)});
    }
    // Without this, the same release would be handled again in every frame.
    list().clearTouchRecord();
}

void UIHome::updateMessage() {
    const bool enabled = NativeUtils::isMsgSdkEnable();
    node("button_message").setVisible(enabled);
    // The presenter is entered only when the message service is enabled, as the button is hidden
    // otherwise.
    if (enabled) {
        m_presenter.onEnter();
    }
}

void UIHome::showMessage(int count) {
    node("icon_message_redpot").setVisible(count != 0);
    engine::Timeline& bell = timelineOf("messageFace");
    if (count == 0) {
        // No messages: the bell stands still at its first frame. While it already rings, a new
        // count does not start it over.
        bell.hold(0);
    } else if (!bell.playing()) {
        bell.loop();
    }
}

} // namespace melorune
