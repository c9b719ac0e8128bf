/*
 * Fills the hall page with challenges and a video offer, and recommends a newly opened hall in a
 * dialog. Refresh builds the whole list anew: at the start, on kRefreshHall, and when a video
 * becomes ready. While there is no video, a timer keeps looking for one. The dialog takes its hall
 * through Notify, which needs the layout that init has opened.
 */
#include "ui/screens/home/UIHall.h"

#include "analytics/records/CUIShowArchive.h"
#include "core/CLogic.h"
#include "core/Notifications.h"
#include "platform/CCloudData.h"
#include "services/plugins/CHallLogicPlugin.h"
#include "services/plugins/CWorldRankPlugin.h"
#include "ui/RewardVideo.h"
#include "ui/cards/HallCards.h"
#include "ui/text/LanguageManage.h"
#include "ui/text/Wording.h"

namespace melorune {
namespace {

constexpr float kHallRowHeight = 270;
constexpr float kVideoRowHeight = 153;
constexpr float kRankRefreshSeconds = 20;
constexpr float kVideoRetrySeconds = 3;
constexpr std::string_view kVideoTimer = "video";

/// The remote recommendation type that leaves no way to decline.
constexpr int kSingleButton = 1;

bool isSingleButton() {
    return CCloudData::instance().HallRecomendType() == kSingleButton;
}

// A single-button dialog reports the remote area of the same kind: SecondOpen gives
// RemoteRecommendationKind3 with one button and RecommendationKind3 with two. A state other than
// the two open ones gives None.
ShowArea recommendationArea(HallState state) {
    if (state == HallState::Open) {
        return isSingleButton() ? ShowArea::RemoteRecommendationKind1 : ShowArea::RecommendationKind1;
    }
    if (state == HallState::SecondOpen) {
        return isSingleButton() ? ShowArea::RemoteRecommendationKind3 : ShowArea::RecommendationKind3;
    }
    return ShowArea::None;
}

} // namespace

bool UIHall::init() {
    if (!loadPage("UIHallLayer.csb")) {
        return false;
    }
    every(kRankRefreshSeconds, [] { plugin<CWorldRankPlugin>().httpGetRankData(); });
    observe(notification::kRefreshHall, [this] { Refresh(); });
    Refresh();
    reportScreen(ShowTab::Hall, ShowArea::None, ShowAction::ListBuilt);
    return true;
}

void UIHall::Refresh() {
    std::vector<CardList::Row> rows;
    for (const CHallInfo& hall : plugin<CHallLogicPlugin>().getRecordList()) {
        // A hall in a state other than these three gets no row.
        if (hall.state == HallState::Open || hall.state == HallState::SecondOpen) {
            rows.push_back(CardList::rowOf(eUI::CardHallStart, hall, kHallRowHeight));
        } else if (hall.state == HallState::Locked) {
            rows.push_back(CardList::rowOf(eUI::CardHallLocked, hall, kHallRowHeight));
        }
    }
    rows.push_back({.card = eUI::CardHallMore, .height = kHallRowHeight});
    if (hasVideo()) {
        rows.push_back({.card = eUI::CardHallVideo, .height = kVideoRowHeight});
        // The list shows its video now, so the search for one ends.
        cancelTimer(kVideoTimer);
    } else {
        every(
            kVideoRetrySeconds, [this] { _updateVideo(); }, kVideoTimer);
    }
    list().setRows(std::move(rows));
}

void UIHall::_updateVideo() {
    // The list is rebuilt only when there is a video to add, not at every tick; that Refresh then
    // cancels the timer that led here.
    if (hasVideo()) {
        Refresh();
    }
}

bool UIHall::hasVideo() {
    // The cloud switch is asked first: while it is off, no RewardVideo is made.
    return CCloudData::instance().isHonorAds() &&
           RewardVideo(CAdPlugin::eVideoPoint::FreeDiamonds, AdScene::HallVideoCard).isReady();
}

bool UIRecomend::init() {
    if (!openLayout("Node_hallunlock_dialog.csb")) {
        return false;
    }
    searchName();
    // One accept button shows at a time; the button to decline shows only beside the second.
    node("Button_single_challenge").setVisible(isSingleButton());
    node("Button_dubble_challenge_0").setVisible(!isSingleButton());
    node("Button_dubble_notreally").setVisible(!isSingleButton());
    translate(TextBinding::HallRecommendation);
    return true;
}

void UIRecomend::searchName() {
    // Both accept buttons do the same, so it does not matter here which of them init shows.
    for (const char* accept : {"Button_single_challenge", "Button_dubble_challenge_0"}) {
        onClick(accept, [this] {
            close();
            logic().TouchHome(eUI::HallTab);
            reportScreenAgain(ShowAction::Tapped);
        });
    }
    onClick("Button_dubble_notreally", [this] { close(); });
}

void UIRecomend::Notify(Payload record) {
    // A payload of another type leaves the layout as it is and reports nothing.
    const auto* const hall = record.as<CHallInfo>();
    if (!hall) {
        return;
    }
    // Other states keep the picture of the layout and the title that init has left.
    if (hall->state == HallState::SecondOpen) {
        const LanguageManage& texts = LanguageManage::getInstance();
        sprite("icon_hall").setPicture("icon_hallunlock_silver.png");
        // Translations never replace English texts, so English keeps this title, spelling and all.
        label("title").setText(texts.isEnglish() ? "SKilled Challenge unlocked!"
                                                 : texts.getlanguageData("Text_you_unlocked2"));
    }
    showWorldBest(hall->id);
    reportScreen(ShowTab::HallRecommendation, recommendationArea(hall->state), ShowAction::Shown);
}

void UIRecomend::showWorldBest(int hallId) {
    constexpr float kGap = 18;
    // Without rank data the layout's figure stands; with them even a best of 0 is shown.
    if (const auto worldBest = worldBestSpeed(hallId)) {
        label("Text_num_world").setText(speedText(*worldBest));
    }
    // Centred last, because the width of the figure and of the translated words decides where the
    // line begins.
    centreInLine({"Text_world", "Text_num_world", "Text_world_tile"}, kGap);
}

} // namespace melorune
