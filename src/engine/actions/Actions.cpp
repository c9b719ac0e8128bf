/*
 * Builds actions out of closures: starting one reads the node's present values and returns a
 * playback that holds the state of that run. The plain changes are made by timed, mostly through
 * approach, which heads for a fixed value, or accrue, which adds an amount. Sequences and
 * repetitions share chain, while together and eased wrap the playbacks of other actions. A
 * playback refers to its node without owning it, so it must not outlive the node, and it counts on
 * a last call with the whole duration to reach its end.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/Node.h"

#include <limits>

namespace engine::act {
namespace {

using Playback = Action::Playback;

constexpr double kEndless = std::numeric_limits<double>::infinity();

/// An action whose `begin(node)` gives the function that applies a progress from 0 to 1.
template <typename Begin>
Action timed(float seconds, Begin begin) {
    // Negative, infinite and NaN lengths become 0. Such an action applies progress 1 in its single
    // call, which also avoids dividing by zero.
    const double duration = seconds > 0 && std::isfinite(seconds) ? seconds : 0;
    return {duration, [duration, begin](Node& node) -> Playback {
                return [duration, apply = begin(node)](double elapsed) mutable {
                    apply(duration > 0 ? static_cast<float>(elapsed / duration) : 1.0f);
                };
            }};
}

/// Takes a property from the value that it has at the start to `target`.
template <typename Value, typename Get, typename Set>
Action approach(float seconds, Value target, Get get, Set set) {
    // Each step writes a value worked out from the start and the target alone, so whatever else
    // changed the property in between is overwritten.
    return timed(seconds, [=](Node& node) {
        return [=, &node, from = static_cast<Value>(std::invoke(get, node))](float progress) {
            std::invoke(set, node, mix(from, target, progress));
        };
    });
}

/// Adds `amount` to a property little by little.
template <typename Value, typename Get, typename Set>
Action accrue(float seconds, Value amount, Get get, Set set) {
    return timed(seconds, [=](Node& node) {
        const Value start = std::invoke(get, node);
        // Working from a base keeps rounding from piling up; changes made by others move the base.
        return [=, &node, base = start, written = start](float progress) mutable {
            // What the property gained since the last write came from elsewhere and joins the
            // base. Starting at 10 with an amount of 20, half way writes 20; if another action
            // then adds 5, the base becomes 15 and the end is 35.
            base += std::invoke(get, node) - written;
            written = base + amount * progress;
            std::invoke(set, node, written);
        };
    });
}

// The effect runs on each call of the playback, so whoever plays an instant must call it once. The
// runner and chain both do.
Action instant(std::function<void(Node&)> effect) {
    return timed(
        0, [effect = std::move(effect)](Node& node) { return [effect, &node](float) { effect(node); }; });
}

/// Plays `count` actions end to end, where `actionAt(index)` gives each. None is skipped, however short.
template <typename ActionAt>
Action chain(double duration, std::size_t count, ActionAt actionAt) {
    // Index, offset and the current playback live in the closure, so a run moves forward through
    // the list and doesn't return to an action it has finished. With actions of 0.3 and 0.4
    // seconds, a call at 0.5 ends the first with 0.3, sets the offset to 0.3, and starts the
    // second at 0.2. An endless action holds its place, so those after it don't start.
    return {duration, [=](Node& node) -> Playback {
                return [=, &node, index = std::size_t{0}, offset = 0.0,
                        playing = Playback()](double elapsed) mutable {
                    for (; index < count; ++index) {
                        const Action& action = actionAt(index);
                        if (!playing) {
                            playing = action.start(node);
                        }
                        // A curve that swings back gives negative times, which must not hold an instant.
                        if (elapsed < duration && std::max(elapsed - offset, 0.0) < action.duration) {
                            playing(elapsed - offset);
                            return;
                        }
                        // Emptying the variable makes the next action start afresh, from the
                        // values this one leaves behind. The exact duration is passed so that an
                        // action ends fully even when a step jumps past its end.
                        std::exchange(playing, {})(action.duration);
                        offset += action.duration;
                    }
                };
            }};
}

Action repeated(Action action, std::size_t times, double duration) {
    // One shared copy serves all repetitions, but chain starts it anew for each, so a repeated
    // moveBy goes on from where the last one stopped.
    const auto shared = std::make_shared<const Action>(std::move(action));
    return chain(duration, times, [shared](std::size_t) -> const Action& { return *shared; });
}

} // namespace

Action moveTo(float seconds, Vec2 position) {
    return approach(seconds, position, &Node::position, &Node::setPosition);
}

Action moveBy(float seconds, Vec2 offset) {
    return accrue(seconds, offset, &Node::position, &Node::setPosition);
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, Vec2{scale, scale});
}

Action scaleTo(float seconds, Vec2 scale) {
    return approach(seconds, scale, &Node::scale, [](Node& node, Vec2 value) { node.setScale(value); });
}

Action rotateTo(float seconds, float degrees) {
    return approach(seconds, degrees, &Node::rotation, &Node::setRotation);
}

Action rotateBy(float seconds, float degrees) {
    return accrue(seconds, degrees, &Node::rotation, &Node::setRotation);
}

Action fadeTo(float seconds, int opacity) {
    // Mixing in float and rounding at the end keeps slow fades even: a mixed value of 25.6 is set
    // as 26.
    return approach(seconds, static_cast<float>(opacity), &Node::opacity,
                    [](Node& node, float value) { node.setOpacity(static_cast<int>(std::lround(value))); });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color) {
    return approach(seconds, color, &Node::color, &Node::setColor);
}

Action blink(float seconds, int times) {
    return timed(seconds, [times](Node& node) {
        return [times, &node, wasVisible = node.visible()](float progress) {
            // Each blink is hidden first and shown after. With 3 blinks, progress 0.1 gives 0.3
            // and hides the node, and 0.25 gives 0.75 and shows it.
            const bool secondHalf = std::fmod(progress * static_cast<float>(times), 1.0f) > 0.5f;
            node.setVisible(progress >= 1 ? wasVisible : secondHalf);
        };
    });
}

Action tween(float seconds, std::function<void(float)> apply) {
    // Each run gets its own copy of the function, so state that it holds by value begins anew,
    // unlike in call.
    return timed(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action delay(float seconds) {
    return tween(seconds, [](float) {});
}

Action call(std::function<void()> callback) {
    // Shared, so that the state of a mutable callback carries over from one repetition to the next.
    return instant([shared = std::make_shared<std::function<void()>>(std::move(callback))](Node&) {
        if (*shared) {
            (*shared)();
        }
    });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> actions) {
    double duration = 0;
    for (const Action& action : actions) {
        duration += action.duration;
    }
    const auto shared = std::make_shared<const std::vector<Action>>(std::move(actions));
    return chain(duration, shared->size(),
                 [shared](std::size_t index) -> const Action& { return (*shared)[index]; });
}

Action together(std::vector<Action> actions) {
    double duration = 0;
    for (const Action& action : actions) {
        duration = std::max(duration, action.duration);
    }
    // An action played past its end would overshoot: a fade of 0.3 seconds beside a move of 1
    // second would see progress 1.67 at 0.5 seconds.
    for (Action& action : actions) {
        if (action.duration < duration) {
            // A sequence of one ends its action exactly once, however long the others go on.
            action = sequence(std::move(action));
        }
    }
    return {duration, [actions = std::move(actions)](Node& node) -> Playback {
                std::vector<Playback> playing;
                for (const Action& action : actions) {
                    // All are started before any is played, so each reads the node as it was at
                    // the outset.
                    playing.push_back(action.start(node));
                }
                return [playing = std::move(playing)](double elapsed) {
                    for (const Playback& playback : playing) {
                        playback(elapsed);
                    }
                };
            }};
}

Action repeat(Action action, int times) {
    // Zero or negative counts give an action that does nothing. Testing first also avoids
    // multiplying an infinite duration by zero, which is NaN.
    const double duration = times > 0 ? action.duration * times : 0;
    return repeated(std::move(action), static_cast<std::size_t>(std::max(times, 0)), duration);
}

Action forever(Action action) {
    if (action.duration > 0) {
        return repeated(std::move(action), std::numeric_limits<std::size_t>::max(), kEndless);
    }
    // In chain, an action without length would finish at once and be started again within the same
    // call, practically without end. Here it is started and played once per call instead.
    return {kEndless, [action = std::move(action)](Node& node) -> Playback {
                return [action, &node](double) { action.start(node)(0); };
            }};
}

Action eased(Ease curve, Action action) {
    const double duration = action.duration;
    // The share of time passed is undefined for a zero duration and stays 0 for an infinite one,
    // so neither can be eased.
    if (duration <= 0 || duration == kEndless) {
        return action;
    }
    return {duration, [curve, duration, start = std::move(action.start)](Node& node) -> Playback {
                return [curve, duration, playback = start(node)](double elapsed) {
                    // Bends the time that the inner action sees. For Ease::In over 2 seconds, 1
                    // second is a share of 0.5, cubed to 0.125, so the action is played at 0.25
                    // seconds.
                    playback(duration * ease(curve, static_cast<float>(elapsed / duration)));
                };
            }};
}

Action easeIn(Action action) {
    return eased(Ease::In, std::move(action));
}

Action easeOut(Action action) {
    return eased(Ease::Out, std::move(action));
}

Action easeInOut(Action action) {
    return eased(Ease::InOut, std::move(action));
}

} // namespace engine::act
