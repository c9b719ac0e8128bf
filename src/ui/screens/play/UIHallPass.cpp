/*
 * Fills the page that ends a hall challenge. `init` binds the buttons, which exist once in each
 * button group, and marks the play record as an arena run. `showResult` then shows the speeds and
 * the rank, picks the button group by whether the run reached the best speed, leaves the figures
 * for a shared picture in `CLogic`, and queues at most one follow-up page. When an award page
 * closes, `observerLevelUpAndFen` looks again for a level-up or a rating request that is still
 * due.
 */
#include "ui/screens/play/UIHallPass.h"

#include "core/CLogic.h"
#include "core/GameClient.h"
#include "core/Notifications.h"
#include "data/player/CUserData.h"
#include "engine/io/Text.h"
#include "platform/CCloudData.h"
#include "platform/NativeUtils.h"
#include "services/plugins/CGameCenterPlugin.h"
#include "services/plugins/CWorldRankPlugin.h"
#include "ui/Sounds.h"
#include "ui/UIManager.h"
#include "ui/text/LanguageManage.h"
#include "ui/text/Wording.h"

#include <array>

namespace melorune {
namespace {

constexpr float kFollowUpDelay = 2.5f;
constexpr int kLowestShownPercent = 50;

// The game services cannot be reached from these mobile countries.
constexpr std::array kCountriesWithoutLeaderboards{460, 461};

// The game clock picks the text, so it changes from one second to the next: second 10 gives 10 % 4
// = 2, "One More Try".
const char* getcelebration() {
    constexpr std::array kEncouragements{"Keep Going", "Come On", "One More Try", "You Can Do Better"};
    return kEncouragements.at(static_cast<std::size_t>(GameClient::GetGameSecond()) % kEncouragements.size());
}

// Compares the exact song name, so a hall whose name is changed in the level data falls back to
// "0".
const char* hallKindOf(std::string_view songName) {
    if (songName == "Beginner Challenge") {
        return "1";
    }
    return songName == "Skilled Challenge" ? "2" : "0";
}

} // namespace

UIHallPass::UIHallPass()
    : ResultPage({.hall = true,
                  .tab = eUI::HallTab,
                  .livesPerRun = CLogic::kHallLives,
                  .restartDelay = 1.0f,
                  .videoScene = AdScene::HallResult,
                  .giftSource = Diamond_SouceFrom::HallResultGift,
                  .giftShown = PlayAction::HallGiftShown,
                  .giftTapped = PlayAction::HallGiftTapped,
                  .interstitial = PlayAction::HallInterstitial,
                  .giftAfterVideoFrame = 0}) {}

bool UIHallPass::init() {
    if (!openPage("hall_pass.csb")) {
        return false;
    }
    // Both buttons start the hall that was just played once more, not another one.
    bindButtons({"next", "again_share"}, [this] {
        playAgain([this] { logic().TouchArena(result().levelId); });
        reportPlay(PlayAction::Replay);
    });
    bindButtons({"back", "back_share"}, [this] {
        logic().playBtnEffect();
        _onBackBtnClicked();
        reportPlay(PlayAction::Back);
    });
    bindButtons({"share", "share_share_hall"}, [this] {
        if (canShare()) {
            openSharePicture();
            reportPlay(PlayAction::Share);
        }
    });
    bindRankButtons();
    showShareFaces({"share_icon_gift"});
    translate("text_youbeat", "You Beat");
    translate("text_player", "Players Globally");
    observe(notification::kAwardClosed, [this] { observerLevelUpAndFen(); });

    CBattleArchive::instance().setarena(true);
    CBattleArchive::instance().setshare_type(ResultPanel::Other);
    return true;
}

// Both rank buttons are hidden unless the country is off the list and the device has Google's game
// services. A mobile country code of 460 is found in the list, so it hides them whatever the
// device offers.
void UIHallPass::bindRankButtons() {
    const bool hasLeaderboards =
        std::ranges::count(kCountriesWithoutLeaderboards, engine::toInt(NativeUtils::getMcc())) == 0 &&
        NativeUtils::hasGoogleGame();
    for (const char* name : {"again_rank", "share_rank"}) {
        node(name).setVisible(hasLeaderboards);
        bindButtons({name},
                    [this] { plugin<CGameCenterPlugin>().postScore(result().levelId, result().runSpeed); });
    }
}

// Other ways of closing the page are left out here, as the back buttons report themselves in
// `init`.
void UIHallPass::reportBackKey(bool fromBackKey) const {
    if (fromBackKey) {
        reportPlay(PlayAction::BackKey);
    }
}

void UIHallPass::showResult() {
    // The stored speed is a whole number with its fraction cut off: 5.97 is kept as 5.
    CUserData::instance().setHallSpeed(result().levelId, static_cast<int>(result().bestSpeed));
    showText("Text_1", result().songName);
    label("score").setText(speedText(result().runSpeed));
    label("Text_5").setText(
        LanguageManage::getInstance().format("hall_result_best_speed", double{result().bestSpeed}));
    showRank();

    // Equalling the best speed counts as a new best too, which also covers a best that already
    // includes this run.
    const bool newBest = result().runSpeed >= result().bestSpeed;
    if (newBest) {
        showBestIcon(0, sound::kNewBest);
    }
    showButtonGroup(newBest ? "buttongroup_share" : "buttongroup_again");
    const bool offers = CCloudData::instance().isHonorAds();
    playAdAnimation(offers, offers);

    noteShareFields();
    logic().shareHallKind = hallKindOf(result().songName);

    // The order is the priority: a level-up comes before the rating page, and that before an ad.
    // Each one returns or excludes the next, so two never open together.
    if (result().levelledUp) {
        return levelUp(kFollowUpDelay);
    }
    if (wantsRating()) {
        showRatePage(kFollowUpDelay);
    }
    if (hasAdChance()) {
        showAdPage(kFollowUpDelay);
    }
}

void UIHallPass::showRank() {
    const int percent = plugin<CWorldRankPlugin>().getRankPercent(result().levelId, result().runSpeed);
    // Kept outside the page for the shared picture, even when the percentage is too low to show
    // here.
    logic().shareRankPercent = static_cast<float>(percent);
    label("text_number").setText(engine::format("%d%%", percent));
    // Has to follow the new percentage, as the line is centred by the widths of its three texts.
    calWordSpace();

    // One of the two lines shows: at 50 percent the rank, at 49 the encouragement in its place.
    node("rankLine").setVisible(percent >= kLowestShownPercent);
    node("Text_welldone").setVisible(percent < kLowestShownPercent);
    showText("Text_welldone", getcelebration());
    sprite("medal").setPicture(result().levelId == kSkilledHallId ? "icon_hallunlock_silver.png"
                                                                  : "icon_hallunlock_bronze.png");
}

void UIHallPass::calWordSpace() {
    constexpr float kWordGap = 14;
    centreInLine({"text_youbeat", "text_number", "text_player"}, kWordGap);
}

// A pending level-up opens almost at once, but not while the buttons are disabled. Otherwise the
// rating page may follow after the usual delay, unless this run itself raised the level.
void UIHallPass::observerLevelUpAndFen() {
    constexpr float kAtOnce = 0.1f;
    if (logic().levelUpPending && buttonsEnabled()) {
        levelUp(kAtOnce);
    } else if (!result().levelledUp && wantsRating()) {
        showRatePage(kFollowUpDelay);
    }
}

void UIHallPass::delayNewWorldRecord(float delay) {
    waitFor(delay, [] { UIManager::instance().Push(eUI::EmailAward); });
}

} // namespace melorune
