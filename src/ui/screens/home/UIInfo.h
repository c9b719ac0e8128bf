#pragma once

#include "core/TopBarInfo.h"
#include "engine/scene/Subscription.h"
#include "ui/UIBase.h"

#include <optional>

namespace melorune {

/// The top bar with the player's level, lives, gold and diamonds, and the tab bar. It stays over the four
/// tab pages, and shows the lives being spent before a run starts.
class UIInfo : public UIBase {
public:
    static constexpr eUI kId = eUI::TopBar;

    enum class Counter { Lives = 1, Gold, Diamonds };

    bool init() override;
    /// Takes a `TopBarInfo`.
    void Notify(Payload record) override;
    /// Builds the bars anew; the next `TopBarInfo` fills them.
    void onLanguageChanged(eLanguage /*language*/) override { init(); }

    /// Blocks all touches until the lives have been seen to go down, then calls `continuation`, once.
    void bindHPDecreaseCallback(std::function<void()> continuation);

    /// Flies icons from a point on the screen into a counter. This only shows a reward: start it first, and
    /// then credit the reward.
    void runAnimationTop(int count, Counter counter, engine::Vec2 from);

    /// Lets that many hearts float up from the middle of the screen.
    void playTopAnimation(int count);

    /// Fills the experience bar bit by bit, through every level in between.
    void fillProgressBar(int fromLevel, float fromFraction, int toLevel, float toFraction);

private:
    struct BarPosition {
        int level = 0;
        float fraction = 0;
    };

    void measurePageArea();
    void bindStoreButtons();
    void bindTabButtons();
    void runAnimatiomBottom(eUI tab);

    void showLives(const TopBarInfo::Lives& lives);
    void showLevel(const TopBarInfo::Level& level);
    void SetLifeNum(int lives);
    void SetCoinNum(int gold);
    void setDiamondNum(int diamonds);
    void SetLevelNum(int level);
    void SetRecoverTime(int seconds);
    void SetTimeVisible(bool visible);
    void updateProgressBarPercent(float fraction);
    void updateProgressBar();

    void ReduceEnergyAnimtion();
    void IncreaseEngerAnimation();
    void IncreaseCoinAnimation();
    void IncreaseDiamondAnimation();
    void runContinuation();

    void onIconArrived(Counter counter, int worth);
    void showBalances();

    int m_shownLife = 0;
    int m_shownGold = 0;
    int m_shownDiamond = 0;
    std::optional<Counter> m_flightLock; ///< The counter that icons are flying to, which they alone change.
    eUI m_currentTab = eUI::None;
    eUI m_selectedTab = eUI::None;

    engine::Size m_barFullSize;
    BarPosition m_bar;
    BarPosition m_barTarget;

    bool m_livesDraining = false;
    std::function<void()> m_hpDecreaseContinuation;
    engine::Subscription m_touchBlock;
};

} // namespace melorune
