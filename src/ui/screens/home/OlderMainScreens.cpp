#include "ui/screens/home/OlderMainScreens.h"

#include "core/CLogic.h"
#include "data/player/CLevelRecord.h"
#include "engine/io/Store.h"
#include "engine/widgets/ScrollView.h"
#include "ui/UIManager.h"

namespace melorune {
namespace {

using engine::ScrollView;
using engine::TouchPhase;

constexpr int kLevelsOnMap = 12;
constexpr float kMapTravel = 3290;
constexpr float kDefaultMapPlace = -2330;
constexpr float kLightDrop = 150;
constexpr float kLightFadeSeconds = 0.02f;
constexpr int kLightFadeStep = 2;

constexpr int kFastFadeStep = 15;
constexpr int kLastFadeStep = 3;
constexpr std::string_view kFadeTimer = "fade";

} // namespace

void OlderMainScreen::onKeyReleased(engine::Key key) {
    if (key == engine::Key::Back) {
        goBack();
    }
}

bool UIMaster::init() {
    if (!loadRoot("Level.csb")) {
        return false;
    }
    swallowTouches();
    m_currentLevel = std::clamp(logic().GetCurLevel(), 1, kLevelsOnMap);
    auto& map = node<ScrollView>("ScrollView");
    map.setOffset({0, engine::store().getFloat("pos", kDefaultMapPlace)});
    map.onScroll([this] { scrollViewTouchEvent(); });
    node("light_3").setOpacity(static_cast<int>(
        std::clamp<float>(engine::store().getFloat("lightopacity", engine::kOpaque), 0, engine::kOpaque)));
    showLight();
    return true;
}

void UIMaster::refresh(int levelCount) {
    for (int id = 1; id <= std::min(levelCount, kLevelsOnMap); ++id) {
        if (const CLevelRecord* const record = logic().GetLevelRecord(id)) {
            button("button" + std::to_string(id)).onTouch([this, id](TouchPhase phase) {
                buttonTouchEvent(id, phase);
            });
            setStar(id, record->grade);
        }
    }
}

void UIMaster::showLight() {
    node("partical_4").setPosition(buttonOf(m_currentLevel).position());
    node("light_3").setPosition(buttonOf(m_currentLevel).position() - engine::Vec2{0, kLightDrop});
}

void UIMaster::setStar(int levelId, int grade) {
    for (int place = 1; place <= kStarGrades; ++place) {
        engine::Sprite& star = sprite("star" + std::to_string(place) + "_" + std::to_string(levelId));
        star.setVisible(grade > 0);
        star.setPicture(place <= grade ? "icon_star.png" : "icon_nostar.png");
    }
}

// A touch that scrolls the map is taken from the button, and arrives here as cancelled.
void UIMaster::buttonTouchEvent(int levelId, TouchPhase phase) {
    node("highlight").setPosition(buttonOf(levelId).position());
    node("highlight").setVisible(phase == TouchPhase::Began || phase == TouchPhase::Moved);
    if (phase == TouchPhase::Ended) {
        logic().TouchLevel(levelId);
    }
}

void UIMaster::scrollViewTouchEvent() {
    engine::store().setFloat("pos", node<ScrollView>("ScrollView").offset().y);
    if (!hasTimer(kFadeTimer)) {
        every(
            kLightFadeSeconds, [this] { fadeLight(); }, kFadeTimer);
    }
}

// The light goes out while its level lies below the screen.
void UIMaster::fadeLight() {
    const int before = node("light_3").opacity();
    const int step = buttonOf(m_currentLevel).worldBox().center().y < 0 ? -kLightFadeStep : kLightFadeStep;
    node("light_3").setOpacity(before + step);
    node("partical_4").setOpacity(before + step);
    if (node("light_3").opacity() == before) {
        cancelTimer(kFadeTimer);
    }
}

void UIMaster::flowLevel(int levelId) {
    const float fromBottom =
        std::clamp((buttonOf(levelId).y() - root().height() / 2) / kMapTravel, 0.0f, 1.0f);
    node<ScrollView>("ScrollView").jumpToPercent((1 - fromBottom) * 100);
}

bool UIStartup::init() {
    if (!loadRoot("Startup.csb")) {
        return false;
    }
    setTouchHandler({.began = [](const engine::Touch&) { return true; },
                     .ended = [this](const engine::Touch&) { onTouch(); }});
    button("StartBtn").onClick([this] { onTouch(); });
    return true;
}

void UIStartup::onTouch() {
    button("StartBtn").setTouchEnabled(false);
    everyFrame([this](float) { fadeOutLogic(); }, kFadeTimer);
}

void UIStartup::fadeOutLogic() {
    const int opacity = root().opacity();
    root().setOpacity(opacity - (opacity > kFastFadeStep ? kFastFadeStep : kLastFadeStep));
    if (opacity == 0) {
        cancelTimer(kFadeTimer);
    }
}

} // namespace melorune
