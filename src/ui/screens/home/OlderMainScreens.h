#pragma once

#include "ui/UIBase.h"

// Two main screens outside the game's flow: the factory makes them by id, and no state opens them.
namespace melorune {

struct CLevelRecord;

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
    void setStar(const CLevelRecord& record);
    void buttonTouchEvent(int levelId, engine::TouchPhase phase);
    void scrollViewTouchEvent();
    void scheduleFade(std::string_view key, std::function<void()> tick);
    void lightFadeOutLogic();
    void lightFadeInLogic();
    void applyLightOpacity();

    int m_currentLevel = 0;
    int m_lightOpacity = engine::kOpaque;
    /// Where the pressed button was on the screen when the finger came down.
    float m_pressY = 0;
};

/// A start screen that fades away when touched.
class UIStartup : public OlderMainScreen {
public:
    bool init() override;

private:
    void onTouch();
    void fadeOutLogic();

    engine::Ref<engine::Timeline> m_flow;
    int m_fade = engine::kOpaque;
};

} // namespace melorune
