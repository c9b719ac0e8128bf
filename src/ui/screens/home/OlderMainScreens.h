#pragma once

#include "ui/UIBase.h"

// Two main screens of an earlier flow. The factory still makes them, but no state opens them.
namespace melorune {

/// On these screens the back key opens and closes the quit dialog.
class OlderMainScreen : public UIBase {
public:
    void onKeyReleased(engine::Key key) override;
};

/// A scrolling map of levels, with a light on the current one.
class UIMaster : public OlderMainScreen {
public:
    bool init() override;

    /// Makes the first `levelCount` levels playable; none is until then.
    void refresh(int levelCount);
    /// Scrolls to a level.
    void flowLevel(int levelId);

private:
    Node& buttonOf(int levelId) { return node("button" + std::to_string(levelId)); }
    void showLight();
    void setStar(int levelId, int grade);
    void buttonTouchEvent(int levelId, engine::TouchPhase phase);
    void scrollViewTouchEvent();
    void fadeLight();

    int m_currentLevel = 0;
};

/// A start screen that fades away when touched.
class UIStartup : public OlderMainScreen {
public:
    bool init() override;

private:
    void onTouch();
    void fadeOutLogic();
};

} // namespace melorune
