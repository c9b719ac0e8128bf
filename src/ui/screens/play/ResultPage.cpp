/*
 * Carries a result page from its opening to the next screen: the layout and top bar, the offer of
 * a video or gift, the sharing steps and the delayed dialogs. These steps share a count of running
 * waits: waitFor raises it, and the back key, the store buttons and the buttons bound through
 * bindButtons do nothing until it is 0 again. openPage has to succeed first, since it sets the top
 * bar and the rating and ad chances. A video offer gives way to the gift once no video is left,
 * whether this page's own video or a notification prompts the check.
 */
#include "ui/screens/play/ResultPage.h"

#include "core/CLogic.h"
#include "core/GameEngine.h"
#include "core/Notifications.h"
#include "data/levels/CLevelManager.h"
#include "engine/io/Text.h"
#include "engine/layout/Timeline.h"
#include "platform/NativeUtils.h"
#include "services/plugins/CEconomyPlugin.h"
#include "services/plugins/CEnergyPlugin.h"
#include "services/plugins/CExpPlugin.h"
#include "services/plugins/CRatePlugin.h"
#include "services/plugins/CRechargePlugin.h"
#include "ui/screens/home/StoreButtons.h"
#include "ui/screens/play/ShareDialogs.h"
#include "ui/text/LanguageManage.h"

#include <algorithm>

namespace melorune {
namespace {

constexpr engine::Vec2 kOfferPlace{320, 555};

// Button groups repeat a mark's name, one for each share button they hold.
void hideEvery(engine::Node& node, std::string_view name) {
    if (node.name() == name) {
        node.setVisible(false);
    }
    // The walk goes on past a match and below it, since further nodes may bear the same name.
    for (const auto& child : node.children()) {
        hideEvery(*child, name);
    }
}

} // namespace

// The song page wins if both are open. The cast is unchecked, so whatever is registered under
// these two ids must derive from ResultPage.
ResultPage* ResultPage::current() {
    UIBase* const song = UIManager::instance().GetUI(eUI::Success);
    return static_cast<ResultPage*>(song ? song : UIManager::instance().GetUI(eUI::HallPass));
}

// The scene is read from the parameter and not from m_kind: m_video is declared first and so is
// built before m_kind holds anything.
ResultPage::ResultPage(const Kind& kind)
    : m_video(CAdPlugin::eVideoPoint::FreeDiamonds, kind.videoScene), m_kind(kind) {}

bool ResultPage::openPage(std::string_view file) {
    m_topBar = engine::make<ResultTopBar>();
    if (!openLayout(file) || !m_topBar->init()) {
        return false;
    }
    node("ContentNode").addChild(m_topBar);
    m_topBar->infoButtonOn([this] { return buttonsEnabled(); });
    for (const auto name : {notification::kRefreshVideoCards, notification::kRefreshVideoCardsQuietly}) {
        observe(name, [this] { _refreshOnVideoOver(); });
    }
    // Both chances are read once, at opening, so what changes in the plugin later does not alter
    // this page's plans.
    m_rateChance = plugin<CRatePlugin>().isShowRate();
    m_adChance = plugin<CRatePlugin>().hasResultAdmobChance();
    return true;
}

// The level-up dialog pays the new level's gold. If the game ends before it has opened, the page does.
void ResultPage::onExit() {
    if (result().levelledUp) {
        logic().payPendingLevelGold();
    }
}

void ResultPage::popFromUIStack(bool& allow, bool fromBackKey) {
    // The pop is refused even when the press is acted on, because the page goes by way of
    // TouchHome. A press during a wait has no effect but is still reported.
    allow = false;
    if (buttonsEnabled()) {
        _onBackBtnClicked();
    }
    reportBackKey(fromBackKey);
}

void ResultPage::bindButtons(std::initializer_list<std::string_view> names,
                             const std::function<void()>& action) {
    for (const std::string_view name : names) {
        button(name).onClick([this, action] {
            if (buttonsEnabled()) {
                action();
            }
        });
    }
}

void ResultPage::waitFor(float seconds, std::function<void()> action) {
    // A count and not a flag, because waits may overlap: with one of 1 s and one of 2 s begun
    // together, the buttons come back after 2 s. It drops before the action runs, so an action
    // that starts a wait of its own takes it from 0 to 1 again with no tap in between.
    ++m_waits;
    after(seconds, [this, action = std::move(action)] {
        --m_waits;
        action();
    });
}

void ResultPage::showButtonGroup(std::string_view name, std::string_view alongside) {
    for (const auto& group : node("buttonGroups").children()) {
        // A nameless node among the groups, such as a divider, is no group.
        group->setVisible(group->name() == name || (!alongside.empty() && group->name() == alongside));
    }
    // A group shown alongside gets no entrance from here and stands as it is.
    timelineOf(name).play();
}

void ResultPage::replaceButtonGroup(std::string_view shown, std::string_view replacement,
                                    std::string_view arrival) {
    node(shown).setVisible(false);
    engine::Node& group = node(replacement);
    group.setVisible(true);
    // The whole entrance would take the buttons that the two groups share off the page until they had risen
    // in again.
    engine::Timeline& entrance = timelineOf(replacement);
    entrance.hold(entrance.lastFrame());
    if (const auto moves = engine::attachTimeline(arrival, group)) {
        moves->play();
    }
}

bool ResultPage::offersAnyOf(std::initializer_list<std::string_view> buttons) {
    engine::Node& groups = node("buttonGroups");
    // The search starts at the groups' parent, so a button of the same name elsewhere on the page
    // does not count.
    return std::ranges::any_of(buttons, [&groups](std::string_view name) {
        const engine::Node* const button = seekNodeByName(&groups, name);
        return button != nullptr && button->visibleBelow(groups);
    });
}

void ResultPage::playAgain(std::function<void()> start) {
    spendLivesThen([start = std::move(start)] {
        // The pop has to come before `start`: if `start` put up a new scene first, the pop would
        // take that one away.
        GameEngine::instance().PopScene();
        start();
    });
}

void ResultPage::spendLivesThen(std::function<void()> then) {
    // A song shows its heart beat even without a life to spend; a hall challenge only when it can be paid.
    if (!m_kind.hall || plugin<CEnergyPlugin>().lives() >= m_kind.livesPerRun) {
        m_topBar->playLifeAni(m_kind.livesPerRun);
    }
    // The wait and `then` follow whether or not the heart was shown; lives are neither checked nor
    // charged here, which is left to `then`.
    waitFor(m_kind.restartDelay, [this, then = std::move(then)] {
        // Takes back the pretended loss before `then` can charge the real one. With 5 lives and a
        // cost of 1 the bar shows 4 during the wait; without this line it would show 3 after the
        // charge.
        m_topBar->cancelLifeAni();
        then();
    });
}

void ResultPage::_onBackBtnClicked() const {
    logic().TouchHome(m_kind.tab);
}

void ResultPage::noteShareFields() {
    // The score is taken from the label as the page shows it, so this must run after the score has
    // been written there.
    logic().shareScoreText = label("score").text();
    logic().shareSongName = result().songName;
    logic().shareGrade = result().runGrade;
}

void ResultPage::showShareFaces(std::initializer_list<std::string_view> giftMarks) {
    // The gift is paid for a share with friends, which is there only where that app is and WeChat is not.
    if (!NativeUtils::isWeChatInstalled() && NativeUtils::isFacebookInstalled()) {
        return;
    }
    for (const std::string_view mark : giftMarks) {
        hideEvery(root(), mark);
    }
    for (const char* icon : {"result_icon_large_share", "result_icon_large_share_hall"}) {
        sprite(icon).setPicture("result_icon_large_share.png");
    }
}

bool ResultPage::canShare() {
    const bool online = NativeUtils::isNetworkAvailable();
    if (!online) {
        NativeUtils::toastTip(LanguageManage::getInstance().getlanguageData("share_fb_have_no_network"));
    }
    return online;
}

void ResultPage::openSharePicture() {
    constexpr int kSongPage = 1;
    constexpr int kHallPage = 2;
    NativeUtils::resultPageClickShare(m_kind.hall ? kHallPage : kSongPage, 1);
    UIManager::instance().Push(eUI::SharePicture);
}

void ResultPage::_onCaptureScreen(bool captured, const std::string& path) {
    if (captured) {
        // Going through a number and back hands the chooser plain digits. A failed capture opens
        // nothing.
        const int score = engine::toInt(label("score").text());
        UIManager::instance().open(eUI::ShareChoose,
                                   ShareRequest{result().songName, std::to_string(score), path});
    }
}

void ResultPage::playAdAnimation(bool videoAllowed, bool giftAllowed) {
    if (videoAllowed && m_video.ads().hasVideoChance()) {
        // Marks the offer on the page as a video's, which is what lets _refreshOnVideoOver replace
        // it; a gift is left alone.
        m_offersVideo = true;
        showOffer("Node_ani_free.csb",
                  [this] { m_video.start([this](bool watched) { _onVideoOver(watched); }); });
        reportAd(m_video.scene(), AdAction::Offered);
    } else if (giftAllowed) {
        offerGift();
    }
}

void ResultPage::showOffer(std::string_view file, std::function<void()> onTap, int firstFrame) {
    m_offer = engine::loadLayout(file);
    if (m_offer) {
        m_offer->setPosition(kOfferPlace);
        m_offer->timeline().play(firstFrame, m_offer->timeline().lastFrame());
        node<engine::Button>(*m_offer, "Button_ad").onClick(std::move(onTap));
        root().addChild(m_offer);
    }
}

void ResultPage::offerGift(int firstFrame) {
    if (!plugin<CRechargePlugin>().IsFristRecharge()) {
        return;
    }
    const CLevel* const level = CLevelManager::instance().GetLevel(result().levelId);
    // A level that cannot be found is reported as song 0. The id is captured below, so the tap
    // reports the same song as the showing.
    const int songId = level ? level->music.getMid() : 0;
    reportResultGift(m_kind.giftShown, m_kind.hall, songId);
    showOffer(
        "Node_ani_gift.csb",
        [this, songId] {
            reportResultGift(m_kind.giftTapped, m_kind.hall, songId);
            openDiamondStore(m_kind.giftSource);
        },
        firstFrame);
}

void ResultPage::_onVideoOver(bool watched) {
    if (!watched) {
        return;
    }
    // The reward is paid before the remaining chances are looked at. If one is left, a dialog
    // offers the next video and the refresh below keeps the offer; if none is, the refresh swaps
    // in the gift.
    plugin<CEconomyPlugin>().GainDiamond(m_video.ads().getCurReward());
    if (m_video.ads().hasVideoChance()) {
        UIMoreDiamondReportHelper::instance().openDialog({m_video.scene()});
    }
    _refreshOnVideoOver();
}

void ResultPage::_refreshOnVideoOver() {
    if (m_offersVideo && !m_video.ads().hasVideoChance()) {
        // Cleared first, so the swap happens once: both notifications and the page's own video
        // lead here, and later calls find nothing to do.
        m_offersVideo = false;
        root().removeChild(m_offer);
        offerGift(m_kind.giftAfterVideoFrame);
    }
}

void ResultPage::levelUp(float delay) {
    waitFor(delay, [] {
        // The level-up stays pending through the whole delay and is cleared just as its dialog is
        // pushed. The wait keeps the page's buttons off meanwhile.
        logic().levelUpPending = false;
        UIManager::instance().Push(eUI::LevelUp);
        plugin<CExpPlugin>().notifyUI();
    });
}

void ResultPage::showRatePage(float delay) {
    waitFor(delay, [] { UIManager::instance().Push(eUI::NeedRate); });
}

void ResultPage::showAdPage(float delay) {
    // Used up at once and not after the delay, so that hasAdChance already answers false while the
    // ad is still waiting.
    m_adChance = false;
    waitFor(delay, [this] {
        reportAd(AdScene::ResultInterstitial, AdAction::Offered);
        plugin<CRatePlugin>().playAdMob(AdScene::ResultInterstitial);
        CBattleArchive::instance().setstate(0);
        reportPlay(m_kind.interstitial);
    });
}

} // namespace melorune
