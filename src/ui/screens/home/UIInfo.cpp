/*
 * Runs the bars that stay over the tab pages: counters, experience bar and tab buttons. New values
 * come in through `Notify`, which changes just the parts that its record carries. A reward can be
 * flown in by `runAnimationTop`: `m_flightLock` then holds back gold or lives from records while
 * arriving icons count the number up, and the real balances are shown when the flight ends. Before
 * a run, `bindHPDecreaseCallback` starts or joins the drain of the lives, and `runContinuation`
 * carries on at its end. `init` also rebuilds the bars, so it resets state tied to the old nodes.
 */
#include "ui/screens/home/UIInfo.h"

#include "analytics/records/CLifeArchive.h"
#include "core/CLogic.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/input/Input.h"
#include "engine/io/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Particles.h"
#include "services/plugins/CEconomyPlugin.h"
#include "services/plugins/CEnergyPlugin.h"
#include "ui/RiseIconsLayer.h"
#include "ui/Sounds.h"
#include "ui/UIManager.h"
#include "ui/screens/home/StoreButtons.h"
#include "ui/text/Wording.h"

#include <array>

namespace melorune {
namespace {

namespace act = engine::act;
using engine::Vec2;

struct Tab {
    eUI page;
    std::string_view button;
    std::string_view face;
};

constexpr std::array kTabs{
    Tab{eUI::HomeTab, "btn_home", "ProjectNode_home"}, Tab{eUI::MusicTab, "btn_music", "ProjectNode_music"},
    Tab{eUI::HallTab, "btn_hall", "ProjectNode_hall"}, Tab{eUI::SettingsTab, "btn_me", "ProjectNode_me"}};

struct Flight {
    std::string_view target;
    std::string_view icon;
    const char* sound;
};

// In the order of `UIInfo::Counter`.
constexpr std::array kFlights{Flight{"icon_life_3", "icon_life.png", sound::kLife},
                              Flight{"icon_coin_3", "icon_coin.png", sound::kMoney},
                              Flight{"icon_diamond_3", "icon_diamond.png", sound::kDiamond}};

// Stopped at set-up: each plays only when its counter changes.
constexpr std::array kSparks{"partical_life", "particle_diamond", "partical_coin", "parical_levelup",
                             "partical_levelupfinally"};

constexpr int kMostFlyingIcons = 10;
constexpr float kTabHighlightDelay = 0.05f;
constexpr int kTouchBlockPriority = -256;

constexpr float kEmptyBarWidth = 12;
// A whole bar takes about 100 frames, so the speed follows the frame rate.
constexpr float kBarFractionPerFrame = 0.01f;
constexpr std::string_view kBarTimer = "bar";

} // namespace

bool UIInfo::init() {
    if (!loadRoot("HomePage.csb")) {
        return false;
    }
    // Dialogs are children too, and stay in front of bars that are built anew.
    root().setZOrder(-1);
    measurePageArea();
    translate(TextBinding::TabBar);
    bindStoreButtons();
    bindTabButtons();
    for (const char* const sparks : kSparks) {
        node<engine::Particles>(sparks).stop();
    }
    node("progressbar_3").setVisible(false);

    // Measured before any fill, because `updateProgressBarPercent` resizes this very node and
    // scales from the full width.
    m_barFullSize = node("progressbar_common_4").size();
    // The new tab faces have played nothing yet: with no tab selected, the next record with a tab
    // plays "select" even for the tab that was open.
    m_selectedTab = eUI::None;
    m_livesDraining = false;
    // Taken over without an animation: `SetLifeNum` compares with this, and starting from 0 would
    // make the first record look like a gain.
    m_shownLife = plugin<CEnergyPlugin>().lives();
    setDiamondNum(plugin<CEconomyPlugin>().GetCurDiamond());
    return true;
}

void UIInfo::measurePageArea() {
    logic().pageAreaBottom = node("Node_Bottom_Location").y();
    logic().pageAreaTop = node("Node_Top_Location").y();
    logic().pageAreaHeight = logic().pageAreaTop - logic().pageAreaBottom;
}

void UIInfo::bindStoreButtons() {
    onClick("Button_coin", onGoldButton);
    onClick("Button_diamond", onDiamondButton);
    onClick("Button_life", [] {
        UIManager::instance().Push(eUI::StoreLife);
        CLifeArchive::instance().setPendingSource(CLifeArchive::eLifeArchSourceType::Player);
    });
    onClick("Button_level", [] { UIManager::instance().Push(eUI::StoreLevel); });
}

// A tap asks for the page and leaves the highlight alone, which moves when `Notify` receives a
// record with a tab.
void UIInfo::bindTabButtons() {
    for (const Tab& tab : kTabs) {
        onClick(tab.button, [this, page = tab.page] {
            if (page != m_selectedTab) {
                logic().TouchHome(page);
            }
        });
    }
}

// Going from home to music, home plays "deselect" and music "select". `m_selectedTab` must change
// after the loop, which still needs the old tab.
void UIInfo::runAnimatiomBottom(eUI tab) {
    if (tab == m_selectedTab) {
        return;
    }
    for (const auto& [page, button, face] : kTabs) {
        if (page == tab || page == m_selectedTab) {
            timelineOf(face).play(page == tab ? "select" : "deselect");
        }
    }
    m_selectedTab = tab;
}

void UIInfo::Notify(Payload record) {
    const auto* const info = record.as<TopBarInfo>();
    if (!info) {
        return;
    }
    if (info->tab) {
        m_currentTab = *info->tab;
        UIManager::instance().Push(m_currentTab);
        // Reads `m_currentTab` when the delay ends, so after two quick changes both calls go for
        // the later tab, and the second does nothing.
        after(kTabHighlightDelay, [this] { runAnimatiomBottom(m_currentTab); });
    }
    if (info->gold && m_flightLock != Counter::Gold) {
        SetCoinNum(*info->gold);
    }
    if (info->diamonds) {
        setDiamondNum(info->diamonds->count);
        if (info->diamonds->change == TopBarInfo::DiamondChange::Gained) {
            timelineOf("diamondNode").play("gain");
            node<engine::Particles>("particle_diamond").restart();
            engine::audio().playEffect(sound::kDiamond);
        }
    }
    if (info->lives && m_flightLock != Counter::Lives) {
        showLives(*info->lives);
    }
    if (info->level) {
        showLevel(*info->level);
    }
}

void UIInfo::showLives(const TopBarInfo::Lives& lives) {
    SetLifeNum(lives.count);
    SetRecoverTime(lives.secondsToNext);
    SetTimeVisible(lives.count < lives.maximum);
}

// No experience hides the bar altogether, since a fraction of 0 would still be drawn 12 wide. A
// fraction above 1 is drawn, as a full bar, if the record says that the experience changed.
void UIInfo::showLevel(const TopBarInfo::Level& level) {
    SetLevelNum(level.level);
    const float fraction = fractionOf(level.exp, level.nextLevelExp);
    if (fraction == 0) {
        node("progressbar_common_4").setVisible(false);
    } else if (level.expChanged || (fraction > 0 && fraction <= 1)) {
        updateProgressBarPercent(fraction);
    }
}

void UIInfo::SetLifeNum(int lives) {
    if (lives < m_shownLife) {
        ReduceEnergyAnimtion();
    } else if (lives > m_shownLife) {
        IncreaseEngerAnimation();
    }
    m_shownLife = lives;
    showNumber("text_life_num", lives);
}

void UIInfo::SetCoinNum(int gold) {
    m_shownGold = gold;
    showNumber("text_coin", gold);
}

void UIInfo::setDiamondNum(int diamonds) {
    m_shownDiamond = diamonds;
    showNumber("text_diamond", diamonds);
}

void UIInfo::SetLevelNum(int level) {
    showNumber("textlevel_8", level);
}

void UIInfo::SetRecoverTime(int seconds) {
    label("Text_recover_time").setText(minutesAndSeconds(seconds));
}

void UIInfo::SetTimeVisible(bool visible) {
    node("timebg").setVisible(visible);
}

// With a full size 200 wide, 0.5 gives 12 + 100 = 112. Anything above 1 counts as 1.
void UIInfo::updateProgressBarPercent(float fraction) {
    Node& bar = node("progressbar_common_4");
    bar.setVisible(true);
    bar.setSize({kEmptyBarWidth + m_barFullSize.width * std::min(fraction, 1.0f), m_barFullSize.height});
}

void UIInfo::fillProgressBar(int fromLevel, float fromFraction, int toLevel, float toFraction) {
    m_bar = {fromLevel, fromFraction};
    m_barTarget = {toLevel, toFraction};
    everyFrame([this](float) { updateProgressBar(); }, kBarTimer);
}

// Moves the bar on by one frame. From level 3 at 0.95 to level 4 at 0.5, it passes 1, starts again
// at 0 with the number 4 shown, and climbs to 0.5, where the timer is cancelled. The target
// fraction plays no part until its level is reached.
void UIInfo::updateProgressBar() {
    m_bar.fraction += kBarFractionPerFrame;
    if (m_bar.level < m_barTarget.level && m_bar.fraction > 1) {
        m_bar = {m_bar.level + 1, 0};
        SetLevelNum(m_bar.level);
    } else if (m_bar.level >= m_barTarget.level && m_bar.fraction >= m_barTarget.fraction) {
        m_bar.fraction = m_barTarget.fraction;
        cancelTimer(kBarTimer);
    }
    updateProgressBarPercent(m_bar.fraction);
}

void UIInfo::ReduceEnergyAnimtion() {
    m_livesDraining = true;
    timelineOf("lifeNode").play("drain", [this] { runContinuation(); });
}

void UIInfo::IncreaseEngerAnimation() {
    // A run may be waiting for the end of the drain.
    if (!m_livesDraining) {
        timelineOf("lifeNode").play("bump");
    }
    node<engine::Particles>("partical_life").restart();
}

void UIInfo::IncreaseCoinAnimation() {
    timelineOf("coinNode").play("bump");
}

void UIInfo::IncreaseDiamondAnimation() {
    timelineOf("diamondNode").play("bump");
}

// A drain that `SetLifeNum` has already started is joined, not restarted. If the timeline is not
// playing after that, there is no end to wait for, so the continuation runs at once. A second call
// before the end replaces the stored continuation, and leaves the touch block and the sound as
// they are.
void UIInfo::bindHPDecreaseCallback(std::function<void()> continuation) {
    m_hpDecreaseContinuation = std::move(continuation);
    if (!m_touchBlock.active()) {
        m_touchBlock =
            engine::input().listen({.began = [](const engine::Touch&) { return true; }}, kTouchBlockPriority);
        engine::audio().playEffect(sound::kLife);
    }
    if (!m_livesDraining) {
        ReduceEnergyAnimtion();
    }
    if (!find<engine::Layout>("lifeNode") || !timelineOf("lifeNode").playing()) {
        runContinuation();
    }
}

// Also ends a drain that no run waits for; the continuation is then empty. It is moved out of the
// member before the call, so it runs once and may itself call `bindHPDecreaseCallback` without its
// new continuation being cleared.
void UIInfo::runContinuation() {
    m_livesDraining = false;
    m_touchBlock.cancel();
    if (const auto continuation = std::exchange(m_hpDecreaseContinuation, {})) {
        continuation();
    }
}

void UIInfo::runAnimationTop(int count, Counter counter, Vec2 from) {
    // Nothing flies for a reward of nothing: each icon brings an equal share of the count.
    if (count < 1) {
        return;
    }
    // The counters are numbered from 1, the table from 0: `Gold` is 2 and takes entry 1.
    const Flight& flight = kFlights.at(static_cast<std::size_t>(counter) - 1);
    // The share is a whole number: a count of 25 gives 10 icons worth 2 each, 20 together, and
    // `showBalances` makes up the remaining 5 at the end. A count of 7 gives 7 icons worth 1.
    const int icons = std::min(count, kMostFlyingIcons);
    const auto layer =
        engine::make<RiseIconsLayer>(from, node(flight.target).worldBox().center(), flight.icon, icons);
    layer->iconArrivedCallback = [=, this] {
        engine::audio().playEffect(flight.sound);
        onIconArrived(counter, count / icons);
    };
    layer->flightEndCallback = [this] {
        m_flightLock.reset();
        showBalances();
    };
    addChild(layer, RiseIconsLayer::kZOrder);
    m_flightLock = counter;
}

// The real balance is the ceiling: with 100 shown, 2 per icon and 101 owned, the counter stops at
// 101. Rewards not yet credited therefore do not show.
void UIInfo::onIconArrived(Counter counter, int worth) {
    switch (counter) {
    case Counter::Lives:
        SetLifeNum(std::min(m_shownLife + worth, plugin<CEnergyPlugin>().lives()));
        break;
    case Counter::Gold:
        IncreaseCoinAnimation();
        SetCoinNum(std::min(m_shownGold + worth, plugin<CEconomyPlugin>().GetCurGold()));
        break;
    case Counter::Diamonds:
        IncreaseDiamondAnimation();
        setDiamondNum(std::min(m_shownDiamond + worth, plugin<CEconomyPlugin>().GetCurDiamond()));
        break;
    }
}

void UIInfo::showBalances() {
    SetLifeNum(plugin<CEnergyPlugin>().lives());
    SetCoinNum(plugin<CEconomyPlugin>().GetCurGold());
    setDiamondNum(plugin<CEconomyPlugin>().GetCurDiamond());
}

void UIInfo::playTopAnimation(int count) {
    constexpr int kScatterX = 50;
    constexpr int kScatterY = 30;
    constexpr float kStagger = 0.1f;
    const engine::Size screen = engine::director().visibleSize();
    const Vec2 target{screen.center().x, screen.height - 50};

    for (int i = 0; i < count; ++i) {
        auto* const heart = add<engine::Sprite>("icon_life.png");
        heart->setPosition(screen.center() +
                           Vec2{static_cast<float>(engine::random().between(-kScatterX, kScatterX)),
                                static_cast<float>(engine::random().between(-kScatterY, kScatterY))});
        heart->setScale(0.5f);
        heart->setVisible(false);
        // Heart 3 waits 0.2 s, appears, waits another 0.3 s and so leaves 0.5 s after the start.
        // Heart 0 leaves at once; `max` keeps its first delay from being -0.1.
        const float wait = static_cast<float>(i) * kStagger;
        heart->run(act::sequence(act::delay(std::max(wait - kStagger, 0.0f)), act::show(), act::delay(wait),
                                 act::together(act::moveTo(0.4f, target), act::fadeOut(0.5f)),
                                 act::removeSelf()));
    }
}

} // namespace melorune
