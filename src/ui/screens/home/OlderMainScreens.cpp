#include "ui/screens/home/OlderMainScreens.h"

#include "core/CLogic.h"
#include "data/player/CLevelRecord.h"
#include "engine/actions/Actions.h"
#include "engine/io/Store.h"
#include "engine/layout/Timeline.h"
#include "engine/widgets/ScrollView.h"
#include "ui/UIManager.h"

#include <cmath>

namespace melorune {
namespace {

using engine::ScrollView;
using engine::TouchPhase;

constexpr int kLevelsOnMap = 12;
constexpr float kMapTravel = 3290;
constexpr float kDefaultMapPlace = -2330;
constexpr float kLightDrop = 150;
constexpr engine::Vec2 kSparkDrift{0, 100};
constexpr float kSparkDriftSeconds = 10;
constexpr float kLightFadeSeconds = 0.02f;
constexpr int kLightFadeStep = 2;
constexpr std::string_view kLightFadeOut = "lightFadeOut";
constexpr std::string_view kLightFadeIn = "lightFadeIn";
/// How far a pressed button may travel with the map and still count as a tap.
constexpr float kTapSlack = 10;
/// What is left of the marks of a level once it has been played.
constexpr int kDimmed = 64;

constexpr int kFastFadeStep = 15;
constexpr int kLastFadeStep = 3;
constexpr int kLastFastFade = 16;
constexpr std::string_view kFadeTimer = "fade";

float worldY(const engine::Node& node) {
    return node.worldBox().center().y;
}

void dim(engine::Node& node, bool dimmed) {
    node.setOpacity(dimmed ? kDimmed : engine::kOpaque);
}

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
    node("partical_4")
        .run(engine::act::forever(
            engine::act::sequence(engine::act::moveBy(kSparkDriftSeconds, kSparkDrift),
                                  engine::act::moveBy(kSparkDriftSeconds, -kSparkDrift))));
    // Only the light starts from the stored opacity; the spark takes it at the first fade.
    m_lightOpacity = static_cast<int>(
        std::clamp<float>(engine::store().getFloat("lightopacity", engine::kOpaque), 0, engine::kOpaque));
    node("light_3").setOpacity(m_lightOpacity);
    showLight();
    node("highlight").setVisible(false);
    return true;
}

void UIMaster::refresh(int levelCount) {
    for (int id = 1; id <= std::min(levelCount, kLevelsOnMap); ++id) {
        if (const CLevelRecord* const record = logic().GetLevelRecord(id)) {
            button("button" + std::to_string(id)).onTouch([this, id](TouchPhase phase) {
                buttonTouchEvent(id, phase);
            });
            setStar(*record);
        }
    }
}

void UIMaster::showLight() {
    node("partical_4").setPosition(buttonOf(m_currentLevel).position());
    node("light_3").setPosition(buttonOf(m_currentLevel).position() - engine::Vec2{0, kLightDrop});
}

// A star not yet earned is the faint one of the song cards; a level that has been played lets its marks fade.
void UIMaster::setStar(const CLevelRecord& record) {
    const std::string id = std::to_string(record.levelId);
    for (int place = 1; place <= kStarGrades; ++place) {
        engine::Sprite& star = sprite("star" + std::to_string(place) + "_" + id);
        star.setVisible(record.grade > 0);
        star.setPicture(place > record.grade ? "icon_nostar.png" : "icon_star.png");
    }
    for (const std::string_view mark : {"level0_", "level1_"}) {
        dim(node(std::string(mark) + id), record.bestScore > 0);
    }
}

// The map may take the touch from the button, which then hears that it was cancelled; a short drag that the
// map lets go of is told apart by how far the button moved.
void UIMaster::buttonTouchEvent(int levelId, TouchPhase phase) {
    Node& highlight = node("highlight");
    switch (phase) {
    case TouchPhase::Began:
        m_pressY = worldY(buttonOf(levelId));
        highlight.setPosition(buttonOf(levelId).position());
        highlight.setVisible(true);
        break;
    case TouchPhase::Moved:
        break;
    case TouchPhase::Ended:
        highlight.setVisible(false);
        if (std::abs(worldY(buttonOf(levelId)) - m_pressY) <= kTapSlack) {
            logic().TouchLevel(levelId);
        }
        break;
    case TouchPhase::Cancelled:
        highlight.setVisible(false);
        break;
    }
}

// The light goes out while its level lies below the screen, and comes back once it is above the bottom.
void UIMaster::scrollViewTouchEvent() {
    const float levelY = worldY(buttonOf(m_currentLevel));
    if (levelY < 0) {
        scheduleFade(kLightFadeOut, [this] { lightFadeOutLogic(); });
    } else {
        cancelTimer(kLightFadeOut);
    }
    if (levelY > 0) {
        scheduleFade(kLightFadeIn, [this] { lightFadeInLogic(); });
    } else {
        cancelTimer(kLightFadeIn);
    }
    engine::store().setFloat("pos", node<ScrollView>("ScrollView").offset().y);
}

// Scrolling reports every step, faster than a fade ticks: a fade under way goes on at its own pace.
void UIMaster::scheduleFade(std::string_view key, std::function<void()> tick) {
    if (!hasTimer(key)) {
        every(kLightFadeSeconds, std::move(tick), key);
    }
}

void UIMaster::lightFadeOutLogic() {
    cancelTimer(kLightFadeIn);
    m_lightOpacity = std::max(m_lightOpacity - kLightFadeStep, 0);
    applyLightOpacity();
    if (m_lightOpacity == 0) {
        cancelTimer(kLightFadeOut);
    }
}

void UIMaster::lightFadeInLogic() {
    m_lightOpacity = std::min(m_lightOpacity + kLightFadeStep, engine::kOpaque);
    applyLightOpacity();
    if (m_lightOpacity == engine::kOpaque) {
        cancelTimer(kLightFadeIn);
    }
}

void UIMaster::applyLightOpacity() {
    node("light_3").setOpacity(m_lightOpacity);
    node("partical_4").setOpacity(m_lightOpacity);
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
    m_flow = engine::attachTimeline("flow.csb", root());
    if (m_flow) {
        m_flow->loop();
    }
    setTouchHandler({.began = [](const engine::Touch&) { return true; },
                     .ended = [this](const engine::Touch&) { onTouch(); }});
    button("StartBtn").onClick([this] { onTouch(); });
    m_fade = engine::kOpaque;
    return true;
}

// Once touched, the screen hears no more touches while it fades.
void UIStartup::onTouch() {
    setTouchHandler({});
    button("StartBtn").setTouchEnabled(false);
    everyFrame([this](float) { fadeOutLogic(); }, kFadeTimer);
}

// Fast at first, then in small steps, so that the last of it is seen to go: 255, 240, ..., 15, 12, ..., 0.
void UIStartup::fadeOutLogic() {
    root().setOpacity(m_fade);
    if (m_fade < 1) {
        cancelTimer(kFadeTimer);
    }
    m_fade -= m_fade >= kLastFastFade ? kFastFadeStep : kLastFadeStep;
}

} // namespace melorune
