/*
 * Opens the level map or the start screen directly after the start and works it by touch and the
 * back key. What a screen does is read from its nodes, looked up by name: visibility, opacity,
 * picture and position. The map moves under the finger and stores its place, so positions are
 * asked for anew after each drag. Waits counted in frames or seconds give motion and fades time to
 * get where a check expects them.
 */
#include "data/Kinds.h"
#include "engine/io/Store.h"
#include "engine/scene/Sprite.h"
#include "support/GameTest.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"

namespace melorune {
namespace {

/// These screens are opened straight after the logo, as no state of the game opens them.
class OlderMainScreensTest : public GameTest {
protected:
    static eUI front() { return UIManager::instance().Top(); }

    using GameTest::require;
    /// A node of whichever of these screens is open, shown or not.
    template <typename T = engine::Node>
    static T& require(std::string_view name) {
        // Without an open map the start screen is taken, so one of the two has to be open. The
        // using-declaration above keeps the base's overloads that take a screen, which this one
        // would hide.
        const bool mapOpen = UIManager::instance().GetUI(eUI::LevelMap) != nullptr;
        return GameTest::require<T>(mapOpen ? eUI::LevelMap : eUI::Startup, name);
    }

    static engine::Vec2 centreOf(std::string_view name) { return require(name).worldBox().center(); }

    /// Drags the map by `rise` units, a few at a step, from a point beside the buttons.
    bool dragMap(float rise, engine::Vec2 from = {600, 400}) {
        constexpr int kSteps = 8;
        if (!down(0, from)) {
            return false;
        }
        for (int step = 1; step <= kSteps; ++step) {
            // Each point is reckoned from the start, so the steps do not add up errors: a rise of
            // 60 goes by 7.5 a frame and ends at exactly 60. The frame between moves lets the map
            // follow them one by one.
            if (!move(0, from + engine::Vec2{0, rise * step / kSteps}) || !frames(1)) {
                return false;
            }
        }
        return up(0) && seconds(1);
    }

    static int opacityOf(std::string_view name) { return require(name).opacity(); }
};

TEST_F(OlderMainScreensTest, ATapOnALevelStartsItButADragFromItDoesNot) {
    ASSERT_TRUE(start() && open(eUI::LevelMap) && seconds(1));
    ASSERT_TRUE(dragMap(60, centreOf("button2")));
    EXPECT_EQ(front(), eUI::LevelMap);
    // The touch went down on the button, so a highlight could be left behind once it turns into a
    // drag.
    EXPECT_FALSE(require("highlight").visible());

    // The centre is looked up again because the drag has moved the button.
    ASSERT_TRUE(tap(centreOf("button2")) && until(eUI::BattleHud));
}

TEST_F(OlderMainScreensTest, StarsShowTheGradeAndAPlayedLevelFadesItsMarks) {
    ASSERT_TRUE(start() && open(eUI::LevelMap) && frames(2));
    // The sample's levels 1 to 3 have three stars, two and one, and level 4 has not been played.
    struct Case {
        int level;
        int earned;
    };
    for (const auto [level, earned] : {Case{1, 3}, {2, 2}, {3, 1}, {4, 0}}) {
        SCOPED_TRACE(level);
        const std::string id = std::to_string(level);
        for (int place = 1; place <= kStarGrades; ++place) {
            const auto& star = require<engine::Sprite>("star" + std::to_string(place) + "_" + id);
            EXPECT_EQ(star.visible(), earned > 0);
            // For level 2, places 1 and 2 have the full star and place 3 the empty one. An
            // unplayed level hides its stars, yet they still hold the empty picture.
            EXPECT_EQ(star.picture(), place <= earned ? "icon_star.png" : "icon_nostar.png");
        }
        EXPECT_EQ(opacityOf("level0_" + id) < engine::kOpaque, earned > 0);
        EXPECT_EQ(opacityOf("level1_" + id) < engine::kOpaque, earned > 0);
    }
}

TEST_F(OlderMainScreensTest, TheLightGoesOutWhileItsLevelIsBelowTheScreenAndTheMapKeepsItsPlace) {
    ASSERT_TRUE(start() && open(eUI::LevelMap) && seconds(1));
    ASSERT_TRUE(dragMap(-900) && seconds(3));
    EXPECT_LT(centreOf("button1").y, 0);
    EXPECT_EQ(opacityOf("light_3"), 0);
    EXPECT_EQ(opacityOf("partical_4"), 0);
    const float place = engine::store().getFloat("pos", 0);

    // Starts low, so that 900 units upward end at a height of 1000.
    ASSERT_TRUE(dragMap(900, {600, 100}) && seconds(3));
    EXPECT_GT(centreOf("button1").y, 0);
    EXPECT_EQ(opacityOf("light_3"), engine::kOpaque);
    EXPECT_EQ(opacityOf("partical_4"), engine::kOpaque);
    // The stored place must follow the second drag, not keep the value of the first.
    EXPECT_NE(engine::store().getFloat("pos", 0), place);
}

TEST_F(OlderMainScreensTest, TheStartScreenFadesAwayOnceWhenTouched) {
    ASSERT_TRUE(start() && open(eUI::Startup) && seconds(1));
    const engine::Vec2 before = require("flow4").position();
    ASSERT_TRUE(frames(30));
    EXPECT_NE(require("flow4").position(), before) << "the notes flow while the screen waits";

    ASSERT_TRUE(tap({320, 600}) && frames(10));
    // Still showing after 10 frames and gone after 25, so the button fades and does not vanish at
    // the touch.
    EXPECT_GT(require("StartBtn").opacityInTree(), 0);
    ASSERT_TRUE(frames(15));
    EXPECT_EQ(require("StartBtn").opacityInTree(), 0);
    // A second touch must not start the fade afresh, which would make the button show again.
    ASSERT_TRUE(tap({320, 600}) && frames(5));
    EXPECT_EQ(require("StartBtn").opacityInTree(), 0);
}

TEST_F(OlderMainScreensTest, TheBackKeyOpensTheQuitDialogAndASecondOneClosesIt) {
    ASSERT_TRUE(start());
    for (const eUI screen : {eUI::LevelMap, eUI::Startup}) {
        SCOPED_TRACE(static_cast<int>(screen));
        ASSERT_TRUE(open(screen) && seconds(1) && back() && seconds(1));
        EXPECT_EQ(front(), eUI::ExitGame);
        ASSERT_TRUE(back() && seconds(1));
        EXPECT_EQ(front(), screen);
    }
}

} // namespace
} // namespace melorune
