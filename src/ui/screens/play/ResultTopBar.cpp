/*
 * Shows the player's balances and lets the experience bar climb from where it stood before the run
 * to where it stands now. init reads both ends from the experience plugin; from then on a frame
 * callback moves the bar a step and rewrites the counters from the plugins, so a changed balance
 * needs no call from the page. Lives spent on a restart are only taken off the number shown, not
 * off the balance.
 */
#include "ui/screens/play/ResultTopBar.h"

#include "core/CLogic.h"
#include "data/player/CUserData.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Particles.h"
#include "services/plugins/CEconomyPlugin.h"
#include "services/plugins/CEnergyPlugin.h"
#include "services/plugins/CExpPlugin.h"
#include "ui/RiseIconsLayer.h"
#include "ui/Sounds.h"
#include "ui/UIManager.h"
#include "ui/screens/home/StoreButtons.h"
#include "ui/text/Wording.h"

namespace melorune {
namespace {

// A step per frame, not per second: from 0.30 to 0.75 the bar takes about 45 frames.
constexpr float kBarFractionPerFrame = 0.01f;
// Until it is nearly full the bar is drawn a little longer, so that its rounded ends always fit.
constexpr float kNearlyFull = 0.95f;
constexpr float kBarEndsWidth = 20;

} // namespace

bool ResultTopBar::init() {
    if (!loadRoot("Node_topbar.csb")) {
        return false;
    }
    const auto& experience = plugin<CExpPlugin>();
    m_shownLevel = experience.previousLevel();
    m_targetLevel = experience.level();
    m_barFraction = std::min(fractionOf(experience.previousExp(), experience.getNextLevelExp()), 1.0f);
    m_barEndFraction = std::min(fractionOf(experience.exp(), experience.getNextLevelExp()), 1.0f);
    // Read before the first call of updateProgressBarPercent, which overwrites the node's size;
    // later widths are all worked out from this one.
    m_barSize = node("progressbar_common_4").size();

    updateProgressBarPercent(m_barFraction);
    showInfo();
    everyFrame([this](float) {
        updateProgressBar();
        showInfo();
    });
    return true;
}

void ResultTopBar::infoButtonOn(const std::function<bool()>& enabled) {
    const auto bind = [&](std::string_view name, void (*open)()) {
        button(name).onClick([enabled, open] {
            // Asked at the tap and not when binding, so the buttons follow the page's waits.
            if (enabled()) {
                logic().playBtnEffect();
                open();
            }
        });
    };
    bind("Button_coin", [] {
        CUserData::instance().setClickCoin(true);
        onGoldButton();
    });
    bind("Button_diamond", onDiamondButton);
    bind("Button_life", [] { UIManager::instance().Push(eUI::StoreLife); });
    bind("Button_level", [] { UIManager::instance().Push(eUI::StoreLevel); });
}

void ResultTopBar::runCoinAnimate(int count, engine::Vec2 from) {
    if (count < 1) {
        return;
    }
    const auto flight = engine::make<RiseIconsLayer>(
        toLocal(from), toLocal(node("icon_coin_3").worldBox().center()), "icon_coin.png", count);
    // The balance is read at launch. Arriving icons show one more than that, and the end of the
    // flight writes the real balance.
    flight->iconArrivedCallback = [this, before = plugin<CEconomyPlugin>().GetCurGold()] {
        timelineOf("passdialog_coinNode").play("bump");
        showNumber("text_coin", before + 1);
    };
    flight->flightEndCallback = [this] { showNumber("text_coin", plugin<CEconomyPlugin>().GetCurGold()); };
    addChild(flight, RiseIconsLayer::kZOrder);
}

void ResultTopBar::showInfo() {
    // Written only when it changes, so that what a flight of coins shows stands until then.
    if (const int gold = plugin<CEconomyPlugin>().GetCurGold(); gold != m_shownGold) {
        m_shownGold = gold;
        showNumber("text_coin", gold);
    }
    showNumber("text_diamond", plugin<CEconomyPlugin>().GetCurDiamond());
    // The floor matters for a song restarted without lives: 0 less 1 would show as -1.
    showNumber("text_life_num", std::max(plugin<CEnergyPlugin>().lives() - m_livesSpent, 0));
    showNumber("textlevel_8", m_shownLevel);
}

void ResultTopBar::updateProgressBar() {
    // Comparing floats exactly works here because std::min below ends by assigning the end value
    // itself.
    if (m_shownLevel == m_targetLevel && m_barFraction == m_barEndFraction) {
        return;
    }
    // The bar alone shows the climb: nothing sparkles beside it while it moves.
    node<engine::Particles>("parical_levelup").stop();
    m_barFraction += kBarFractionPerFrame;
    if (m_shownLevel >= m_targetLevel) {
        m_barFraction = std::min(m_barFraction, m_barEndFraction);
    } else if (m_barFraction > 1) {
        // Going from level 4 at 0.98 to level 5 at 0.30, the bar passes 1, starts again at 0 as
        // level 5 and climbs to 0.30. Several levels gained take a full climb for those in
        // between.
        m_barFraction = 0;
        ++m_shownLevel;
    }
    updateProgressBarPercent(m_barFraction);
}

void ResultTopBar::updateProgressBarPercent(float fraction) {
    const float ends = fraction < kNearlyFull ? kBarEndsWidth : 0;
    node("progressbar_common_4").setSize({ends + m_barSize.width * fraction, m_barSize.height});
}

void ResultTopBar::playLifeAni(int lives) {
    engine::Timeline& heart = timelineOf("passdialog_lifeNode");
    // The number drops when the timeline reaches its event, not at the tap. The handler sets the
    // cost and does not add it, so a repeated event takes nothing more off.
    heart.onEvent([this, lives](const std::string& event) {
        if (event == "ChangeNumber") {
            m_livesSpent = lives;
        }
    });
    heart.play("drain");
    node<engine::Particles>("partical_life").restart();
    engine::audio().playEffect(sound::kLife);
}

} // namespace melorune
