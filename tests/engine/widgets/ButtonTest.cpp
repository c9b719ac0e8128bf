/*
 * Checks when a finger on a button counts as a click. The fixture puts one button in a holder on
 * an empty stage, and the button's callbacks record the clicks and touch phases that the tests
 * compare. Touches enter through the engine's input, so they must find their own way to the
 * button.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Vec2 kInside{200, 200};
// The button is 100 wide and centred on x = 200, so this point is 5 beyond its right edge at 250.
constexpr Vec2 kJustOutside{255, 200};

class ButtonTest : public WidgetTest {
protected:
    ButtonTest() {
        button->setSize({100, 100});
        button->setPosition(kInside);
        button->onClick([this] { ++clicks; });
        button->onTouch([this](TouchPhase phase) { phases.push_back(phase); });
    }

    // The button spans 150 to 250, outside this box, so clipping the holder is enough to hide it.
    Node* holder = stage().add<Node>(Size{100, 100});
    Button* button = holder->add<Button>();
    int clicks = 0;
    std::vector<TouchPhase> phases;
};

TEST_F(ButtonTest, ClicksOnlyWhenTheFingerIsLiftedOnIt) {
    using enum TouchPhase;
    press(kInside);
    slide(kJustOutside);
    EXPECT_FALSE(button->pressed());
    lift();
    EXPECT_EQ(clicks, 0);

    press(kInside);
    slide(kJustOutside);
    slide(kInside);
    EXPECT_TRUE(button->pressed());
    lift();
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Cancelled, Began, Moved, Moved, Ended));

    // The point 5 beyond the edge now falls within the reach of 8.
    button->setReach(8);
    click(kJustOutside);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, TakesNoTouchWhileOutOfAction) {
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { button->setEnabled(!on); },
        [&](bool on) { button->setTouchEnabled(!on); },
        [&](bool on) { holder->setVisible(!on); },
        [&](bool on) { holder->setClipping(on); },
    };
    // Each obstacle is tried both before the press and between press and lift, then cleared for
    // the next one.
    for (const auto& obstruct : obstacles) {
        obstruct(true);
        click(kInside);
        obstruct(false);
        press(kInside);
        obstruct(true);
        lift();
        obstruct(false);
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, TwoFingersMakeOneClick) {
    press(kInside, 0);
    press(kInside, 1);
    lift(1);
    lift(0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, WorksAgainAfterLeavingTheSceneUnderAFinger) {
    // This reference keeps the holder and its button alive while they are out of the scene.
    const Ref<Node> kept = holder;
    press(kInside);
    holder->removeFromParent();
    lift();
    stage().addChild(kept);
    click(kInside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, APanelInFrontKeepsTouchesOnlyWhenAsked) {
    auto* const panel = stage().add<Panel>(kTransparent, kScreenSize);
    click(kInside);
    panel->setTouchEnabled(true);
    click(kInside);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace engine
