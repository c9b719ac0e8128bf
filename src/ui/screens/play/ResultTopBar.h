#pragma once

#include "ui/UIBase.h"

namespace melorune {

/// The balances over a result page, with an experience bar that fills up by what the run has earned.
class ResultTopBar : public UIBase {
public:
    bool init() override;

    /// The store buttons work only while `enabled` answers true.
    void infoButtonOn(const std::function<bool()>& enabled);

    /// Flies `count` coins from `from` into the gold counter. The pages show their gold at once, so nothing
    /// calls it.
    void runCoinAnimate(int count, engine::Vec2 from);

    /// Shows that many lives being spent on the next run; the count never falls below 0.
    void playLifeAni(int lives);
    /// The run did not start after all.
    void cancelLifeAni() { m_livesSpent = 0; }

private:
    void showInfo();
    void updateProgressBar();
    void updateProgressBarPercent(float fraction);

    engine::Size m_barSize;
    float m_barFraction = 0;
    float m_barEndFraction = 0;
    int m_shownLevel = 0;
    int m_targetLevel = 0;
    int m_shownGold = -1;
    int m_livesSpent = 0;
};

} // namespace melorune
