/*
 * Gives widget tests an empty scene of screen size and turns finger actions into input events. The
 * press, slide and lift helpers step after their event, so its effects can be checked on return.
 * Only finger 0 can slide.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "support/EngineTest.h"

namespace engine {

/// An empty scene, and a finger to work it with.
class WidgetTest : public melorune::EngineTest {
protected:
    WidgetTest() { director().runScene(make<Node>(kScreenSize)); }

    static Node& stage() { return *director().scene(); }

    void press(Vec2 point, int finger = 0) {
        input().touchDown(finger, point);
        step();
    }

    void slide(Vec2 point) {
        input().touchMove(0, point);
        step();
    }

    void lift(int finger = 0) {
        input().touchUp(finger);
        step();
    }

    void click(Vec2 point) {
        press(point);
        lift();
    }
};

} // namespace engine
