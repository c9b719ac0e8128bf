#pragma once

#include "battle/views/BattleLayer.h"

namespace melorune {

class BattleBackground;
class BattleTableLayer;

/// The battle scene: it shows the run that the field has been set up for, and moves its game time.
class BattleMainLayer : public BattleLayer {
public:
    BattleMainLayer();
    static engine::Ref<BattleMainLayer> create() { return engine::make<BattleMainLayer>(); }

    /// Seconds of running since the start tile, and those that alignments skipped.
    float gameTime() const { return m_gameTime; }

    /// Counts "3, 2, 1, Go", then sets the run going.
    void countDown();

    /// Saves the run's tap log in the profile, named by the month, day and time of the wall clock.
    static void saveTouchLog();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addGrid();
    void startUpdating();
    void update();
    void observerKeepGame();
    static void observerExitGame();
    void TimeAlignment();
    void clearStart();
    void showStart();

    BattleTableLayer* m_table = nullptr;
    BattleLayer* m_cloud = nullptr;
    BattleBackground* m_background = nullptr;
    engine::Node* m_startLabels = nullptr;
    float m_gameTime = 0;
    std::vector<engine::Subscription> m_answers;
};

} // namespace melorune
