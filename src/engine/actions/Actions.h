#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/scene/Geometry.h"

#include <concepts>
#include <functional>
#include <vector>

/// The makers of actions, as in `node->run(act::sequence(act::delay(1), act::fadeOut(0.3f)))`.
namespace engine::act {

Action moveTo(float seconds, Vec2 position);
/// Adds to whatever else moves the node meanwhile.
Action moveBy(float seconds, Vec2 offset);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, Vec2 scale);
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
/// Hides and shows the node `times` times, and leaves it as visible as it was.
Action blink(float seconds, int times);
/// Calls `apply` in every step with the progress from 0 to 1.
Action tween(float seconds, std::function<void(float progress)> apply);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> actions);
/// Runs all at once, for as long as the longest.
Action together(std::vector<Action> actions);
Action repeat(Action action, int times);
/// An action that takes no time is repeated once a step.
Action forever(Action action);

template <std::same_as<Action>... Rest>
Action sequence(Action first, Rest... rest) {
    return sequence(std::vector<Action>{std::move(first), std::move(rest)...});
}

template <std::same_as<Action>... Rest>
Action together(Action first, Rest... rest) {
    return together(std::vector<Action>{std::move(first), std::move(rest)...});
}

Action eased(Ease curve, Action action);
Action easeIn(Action action);
Action easeOut(Action action);
Action easeInOut(Action action);

} // namespace engine::act
