/*
 * Fills the page that ends a song. `showResult` shows the score, plays the celebration for the
 * grade, chooses a button group by the grade and by whether the next song is open, and queues at
 * most one follow-up page. Much of this waits on timers that grow with the number of stars or
 * crowns, so later steps find the buttons already chosen. Each share button tells a tap from a
 * long press, and `shareLogic` maps the two to the kind of sharing in force.
 */
#include "ui/screens/play/UISuccess.h"

#include "core/CLogic.h"
#include "data/levels/CLevelManager.h"
#include "data/player/CUserData.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Director.h"
#include "platform/CCloudData.h"
#include "platform/NativeUtils.h"
#include "services/plugins/CExpPlugin.h"
#include "services/plugins/CHallLogicPlugin.h"
#include "services/plugins/CSharePlugin.h"
#include "ui/Sounds.h"
#include "ui/UIManager.h"
#include "ui/text/LanguageManage.h"

#include <array>

namespace melorune {
namespace {

// By grade.
constexpr std::array kGradeSounds{"res/Audio/FailPage.mp3",    "res/Audio/PassPageOne.mp3",
                                  "res/Audio/PassPageTwo.mp3", "res/Audio/PassPageThree.mp3",
                                  "res/Audio/OneCrown.mp3",    "res/Audio/TwoCrown.mp3",
                                  "res/Audio/ThreeCrown.mp3"};

// By the number of stars or crowns.
constexpr std::array kFollowUpDelays{0.5f, 1.0f, 1.6f, 2.2f};

// One in each group that leads on.
const std::initializer_list<std::string_view> kNextButtons{"next", "next_again", "next_share_normal"};

constexpr float kLongPressSeconds = 0.8f;
constexpr std::string_view kLongPressTimer = "longPress";

} // namespace

UISuccess::UISuccess()
    : ResultPage({.hall = false,
                  .tab = eUI::MusicTab,
                  .livesPerRun = CLogic::kSongLives,
                  .restartDelay = 0.7f,
                  .videoScene = AdScene::SongResult,
                  .giftSource = Diamond_SouceFrom::SongResultGift,
                  .giftShown = PlayAction::SongGiftShown,
                  .giftTapped = PlayAction::SongGiftTapped,
                  .interstitial = PlayAction::SongInterstitial,
                  .giftAfterVideoFrame = 30}) {}

bool UISuccess::init() {
    if (!openPage("nomal_pass.csb")) {
        return false;
    }
    bindShareButtons();
    bindButtons(kNextButtons, [this] { playNext(); });
    bindButtons({"back", "back_again", "back_again_onnext", "back_share_normal", "back_share"}, [this] {
        logic().playBtnEffect();
        _onBackBtnClicked();
        reportPlay(PlayAction::Back);
    });
    bindButtons({"again", "again_again", "again_again_nonext", "again_share_normal", "again_share"}, [this] {
        playAgain([this] {
            logic().TouchLevel(result().levelId);
            reportPlay(PlayAction::Replay);
        });
    });
    node("share_rank").setVisible(false);
    showShareFaces({"node_share_icon_gift_again", "node_share_icon_gift_back", "node_share_icon_gift_next",
                    "share_icon_gift"});
    return true;
}

// Leaving while the buttons are disabled goes unreported.
void UISuccess::reportBackKey(bool /*fromBackKey*/) const {
    if (buttonsEnabled()) {
        reportPlay(PlayAction::Back);
    }
}

void UISuccess::showResult() {
    showScore();
    celebrate();
    chooseButtons();
    noteShareFields();
    chooseFollowUp();
}

void UISuccess::showScore() {
    const LanguageManage& texts = LanguageManage::getInstance();
    const std::string number = CLogic::songId2Str(result().levelId);
    label("Text_songname").setText(number + "." + result().songName);
    texts.setTextForLanguageEx(&label("Text_songname"), "music_title2", number,
                               texts.getlanguageData(result().songName));
    showNumber("score", result().runScore);
    label("Text_best").setText(texts.format("Best", result().bestScore));
}

void UISuccess::celebrate() {
    const int grade = result().runGrade;
    showGrade();
    // The grade is the index, from 0 for a failed run to 6 for the third crown; `at` throws on
    // anything beyond that.
    engine::audio().playEffect(kGradeSounds.at(grade));
    if (grade == 0) {
        showText("Text_good", "Unfinished Melody");
    } else if (grade <= kStarGrades) {
        // A run that ends on stars plays its sound again with the first mark, so grade 2 sounds at
        // once and once more after `markDelay(1)`. Crowns sound once.
        after(markDelay(1), [grade] { engine::audio().playEffect(kGradeSounds.at(grade)); });
    }
    if (grade == kHighestGrade) {
        // The third crown leads on even from the last song, where the buttons chosen may not. The next group
        // holds every button of the back group, so it takes that one's place.
        after(markDelay(kStarGrades), [this] {
            if (!offersAnyOf(kNextButtons)) {
                replaceButtonGroup("buttongroup_back", "buttongroup_next", "buttongroup_next_arrival.csb");
            }
        });
    }
    node("celebration").setVisible(grade > 0);
    // Equalling the best counts as a new best, but a score of 0 does not, even when the best is 0
    // as well.
    if (result().runScore > 0 && result().runScore >= result().bestScore) {
        showBestIcon(bestIconDelay(), sound::kNewBest);
    }

    // The ad offer waits until the marks have been shown, except that the highest grade waits for
    // one mark and a failed run for none.
    const int offerMark = grade == kHighestGrade ? 1 : gradeMarks();
    after(grade == 0 ? 0 : markDelay(offerMark), [this] {
        // Whether a video is ready is asked when the delay ends, not when the page opens.
        playAdAnimation(CCloudData::instance().isResultAds() && RewardVideo::providerHasOne(), true);
    });
}

void UISuccess::chooseButtons() {
    // Passing takes all the stars: a run with one or two is offered another try when the next song
    // is open.
    const bool passed = result().runGrade >= kStarGrades;
    const bool offersSharing = passed && CLogic::showSharePanel();
    if (!isOpen(result().levelId + 1)) {
        // With a share on offer a passed run leads on even here: to where the next song is sold, or to the
        // word that no song follows.
        if (offersSharing) {
            showButtonGroup("buttongroup_share_back", "buttongroup_next");
        } else {
            showButtonGroup("buttongroup_back");
        }
    } else if (passed) {
        showButtonGroup(offersSharing ? "buttongroup_share_next" : "buttongroup_next");
    } else {
        showButtonGroup("buttongroup_again");
    }
    CBattleArchive::instance().setshare_type(offersSharing ? ResultPanel::Share : ResultPanel::Other);
}

// A level without a record counts as closed. For one locked by level the player's current level
// decides, so a song that needs level 5 is open at level 5 even though its record still says
// locked.
bool UISuccess::isOpen(int levelId) {
    const CLevelRecord* const record = logic().GetLevelRecord(levelId);
    if (record && record->unlockState == eUnlockFlag::LockedByLevel) {
        // A level that has only just been reached takes a moment to open its songs.
        return CLevelManager::instance().GetLevelInfo(levelId).NeedLv <= plugin<CExpPlugin>().level();
    }
    return record && !isLocked(record->unlockState);
}

void UISuccess::playNext() {
    // 0 means that no song follows. It goes on to `playAgain` like an open song, and
    // `delayNextBtnUpdate` then shows the message instead of starting a run.
    const int next = CLevelManager::instance().GetNextLevel(result().levelId);
    if (next != 0 && !isOpen(next)) {
        // A song still to be bought or earned is never played for free: the music tab, which offers it,
        // opens.
        _onBackBtnClicked();
        reportPlay(PlayAction::NextLevel);
        return;
    }
    playAgain([next] { delayNextBtnUpdate(next); });
}

// Reports the tap here and not in `playNext`, so it is noted when `playAgain` gets as far as
// calling this.
void UISuccess::delayNextBtnUpdate(int next) {
    if (next == 0) {
        engine::director().showMessageBox("OK", "The Last");
    } else {
        logic().TouchLevel(next);
    }
    reportPlay(PlayAction::NextLevel);
}

void UISuccess::chooseFollowUp() {
    // The more marks there are to show, the longer the follow-up waits: two marks give 1.6
    // seconds. `gradeMarks` must stay within 0 to 3, the range of the table.
    const float delay = kFollowUpDelays.at(gradeMarks());
    // A level-up comes first, then the hall recommendation, the rating page and the ad. The first
    // that applies shuts out the rest.
    if (result().levelledUp) {
        return levelUp(delay);
    }
    const CHallInfo hall = plugin<CHallLogicPlugin>().needRecomendHall();
    if (CCloudData::instance().openHallRecomend() && hall.recommendable) {
        // Declined only once it has been seen: a game closed while it waits recommends the hall again.
        waitFor(delay, [hall] {
            CUserData::instance().setHallRecomend(hall.id, false);
            UIManager::instance().open(eUI::Recommend, hall);
        });
    } else if (wantsRating()) {
        showRatePage(delay);
    } else if (hasAdChance()) {
        showAdPage(delay);
    }
}

// One press reaches both handlers. The touch handler starts a timer, and if that runs out, the
// long press shares and sets `m_shareClickSwallowed`, so the click that follows on release doesn't
// share again. The next press clears the flag.
void UISuccess::bindShareButtons() {
    for (const char* name :
         {"share", "share_again", "share_again_onnext", "share_share_normal", "share_share_hall"}) {
        bindButtons({name}, [this] {
            if (!m_shareClickSwallowed) {
                shareLogic(false);
            }
        });
        button(name).onTouch([this](engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Began) {
                m_shareClickSwallowed = false;
                after(
                    kLongPressSeconds, [this] { buttonLongClickEvent(); }, kLongPressTimer);
            } else if (phase != engine::TouchPhase::Moved) {
                // Lifting the finger or a cancelled touch stops the timer; mere movement does not,
                // so a slightly unsteady finger still makes a long press.
                cancelTimer(kLongPressTimer);
            }
        });
    }
}

void UISuccess::buttonLongClickEvent() {
    // A long press while the buttons are disabled does nothing and leaves the flag unset.
    if (buttonsEnabled()) {
        m_shareClickSwallowed = true;
        shareLogic(true);
    }
}

void UISuccess::shareLogic(bool longPress) {
    if (!canShare()) {
        return;
    }
    const ResultShareType mode = CSharePlugin::getResultShareType();
    // The action is noted for this mode alone, as it is the one where a tap and a long press lead
    // to different kinds of sharing.
    if (mode == ResultShareType::PicturePage) {
        CBattleArchive::instance().setaction(longPress ? PlayAction::ShareSecondKind : PlayAction::Share);
    }
    // A tap in picture mode opens the picture page. A long press there, and either kind of press
    // in system sheet mode, goes to the device's own share dialog. In other modes nothing opens.
    if (mode == ResultShareType::PicturePage && !longPress) {
        openSharePicture();
    } else if (mode == ResultShareType::PicturePage || mode == ResultShareType::SystemSheet) {
        NativeUtils::resultPageClickShare(1, 0);
        NativeUtils::launchShareActivity();
        plugin<CSharePlugin>().resetShareData();
        plugin<CSharePlugin>().saveSharedResult();
    }
    // Reached in every mode once `canShare` has agreed, so the record is written even when nothing
    // was opened.
    CBattleArchive::instance().EndWriteArchive();
}

} // namespace melorune
