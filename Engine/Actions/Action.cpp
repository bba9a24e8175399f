/*
 * Builds the actions as plain values out of two primitives: `change`, which alters a node by the
 * share of time passed, and `chain`, which plays actions in turn. Nothing touches the node until
 * `start` is called; that returns a stepper holding the state of this one run, so the same action
 * can be run again. The stepper is then given the seconds since the run began, and at the end the
 * full duration.
 */
#include "Engine/Actions/Action.h"

#include "Engine/Scene/Node.h"

#include <limits>
#include <memory>

namespace engine::act {
namespace {

using Apply = std::function<void(float share)>;

/// An action from `begin`, which looks at the node when the run starts and answers how to change it.
Action change(float duration, std::function<Apply(Node&)> begin) {
    // `begin` is called at the start of a run, not when the action is built, so it sees the node
    // as earlier actions left it. With a duration of 0 the first step already gives a share of 1,
    // and nothing is divided by zero.
    return {duration, [duration, begin = std::move(begin)](Playback& playback) -> Action::Stepper {
                return [duration, apply = begin(playback.node)](double seconds) {
                    apply(seconds >= duration ? 1.F : static_cast<float>(seconds / duration));
                };
            }};
}

// Returns `to` itself at the end, since the sum could miss it by a rounding error.
template <class Value>
Value between(Value from, Value to, float share) {
    return share >= 1 ? to : from + (to - from) * share;
}

Color between(Color from, Color to, float share) {
    return mix(from, to, share);
}

/// Takes one property, given by its getter and setter, to `target`.
template <class Value, class Get, class Set>
Action approach(float duration, Value target, Get get, Set set) {
    return change(duration, [=](Node& node) -> Apply {
        const auto from = static_cast<Value>(std::invoke(get, node));
        return [=, &node](float share) { std::invoke(set, node, between(from, target, share)); };
    });
}

// The effect happens at each step, whatever the share. It happens once per run because an action
// of duration 0 is finished, and dropped, after its first step.
Action instant(std::function<void(Node&)> effect) {
    return change(
        0, [effect = std::move(effect)](Node& node) -> Apply { return [effect, &node](float) { effect(node); }; });
}

/// Plays `count` actions one after the other, taking them round and round from `actions`.
Action chain(std::vector<Action> actions, size_t count, double duration) {
    // Shared, so that the action and its runs use one list, which lives as long as any of them.
    const auto list = std::make_shared<const std::vector<Action>>(std::move(actions));
    return {duration, [list, count, duration](Playback& playback) -> Action::Stepper {
                return [list, count, duration, &playback, index = size_t{0}, begun = 0.0,
                        current = Action::Stepper()](double seconds) mutable {
                    // One step may finish several actions. With durations 0.2, 0 and 0.3, a step
                    // at 0.25 ends the first, plays the second, and takes the third to 0.05.
                    // `stopped` is checked before each action, so one that stops the run keeps the
                    // later ones from starting. A count of 0 never reaches the `%`, which an empty
                    // list could not take.
                    while (index < count && !playback.stopped) {
                        const Action& action = (*list)[index % list->size()];
                        if (!current)
                            current = action.start(playback);
                        // The first test ends the remaining actions on the last step even if
                        // rounding in `begun` leaves one a hair short.
                        const bool finished = seconds >= duration || seconds - begun >= action.duration;
                        current(finished ? action.duration : seconds - begun);
                        if (!finished)
                            return;
                        current = nullptr;
                        begun += action.duration;
                        ++index;
                    }
                };
            }};
}

// Bends the time that the inner action is told, not its values, so it works on a whole sequence
// too. The last step passes the exact duration, whatever the curve yields there.
Action ease(Action action, std::function<double(double)> curve) {
    const double duration = action.duration;
    return {duration, [action = std::move(action), curve = std::move(curve)](Playback& playback) -> Action::Stepper {
                return [duration = action.duration, curve, step = action.start(playback)](double seconds) {
                    step(seconds >= duration ? duration : curve(seconds / duration) * duration);
                };
            }};
}

} // namespace

Action moveTo(float duration, Vec2 position) {
    return approach(duration, position, &Node::getPosition, &Node::setPosition);
}

// Each step sets the starting position plus a share of the offset, so other moves made meanwhile
// are overwritten.
Action moveBy(float duration, Vec2 offset) {
    return change(duration, [offset](Node& node) -> Apply {
        return [offset, &node, from = node.getPosition()](float share) { node.setPosition(from + offset * share); };
    });
}

Action scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action scaleTo(float duration, float scaleX, float scaleY) {
    return approach(
        duration, Vec2{scaleX, scaleY},
        [](Node& node) {
            return Vec2{node.getScale(), node.getScaleY()};
        },
        [](Node& node, Vec2 scale) { node.setScale(scale.x, scale.y); });
}

// Shifts the starting angle by whole turns to within 180 degrees of the target. From 350 to 10,
// the remainder of -340 is 20, so the turn runs from -10 to 10.
Action rotateTo(float duration, float degrees) {
    return approach(
        duration, degrees,
        [degrees](Node& node) { return degrees - std::remainder(degrees - node.getRotation(), 360); },
        &Node::setRotation);
}

Action rotateBy(float duration, float degrees) {
    return change(duration, [degrees](Node& node) -> Apply {
        return [degrees, &node, from = node.getRotation()](float share) { node.setRotation(from + degrees * share); };
    });
}

Action resizeTo(float duration, Size size) {
    return approach(duration, size, &Node::getContentSize, &Node::setContentSize);
}

Action tintTo(float duration, Color color) {
    return approach(duration, color, &Node::getColor, &Node::setColor);
}

// Worked out in floats and rounded to the nearest whole opacity when set.
Action fadeTo(float duration, int opacity) {
    return approach(duration, static_cast<float>(opacity), &Node::getOpacity,
                    [](Node& node, float value) { node.setOpacity(static_cast<int>(std::lround(value))); });
}

Action fadeIn(float duration) {
    return fadeTo(duration, 255);
}

Action fadeOut(float duration) {
    return fadeTo(duration, 0);
}

Action tween(float duration, std::function<void(float)> apply) {
    return change(duration, [apply = std::move(apply)](Node&) { return apply; });
}

Action delay(float duration) {
    return tween(duration, [](float) {});
}

Action call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) {
        if (function)
            function();
    });
}

Action place(Vec2 position) {
    return moveTo(0, position);
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant(&Node::removeFromParent);
}

Action sequence(std::vector<Action> actions) {
    double duration = 0;
    for (const Action& action : actions)
        duration += action.duration;
    const size_t count = actions.size();
    return chain(std::move(actions), count, duration);
}

Action spawn(std::vector<Action> actions) {
    double duration = 0;
    for (Action& action : actions) {
        duration = std::max(duration, action.duration);
        // Without this, a short action would be stepped again until the longest ends, and an
        // instant one would repeat its effect each frame.
        action = sequence({std::move(action)}); // A finished sequence ignores further steps.
    }
    return {duration, [actions = std::move(actions)](Playback& playback) -> Action::Stepper {
                std::vector<Action::Stepper> steppers;
                steppers.reserve(actions.size());
                for (const Action& action : actions)
                    steppers.push_back(action.start(playback));
                return [steppers = std::move(steppers)](double seconds) {
                    for (const Action::Stepper& step : steppers)
                        step(seconds);
                };
            }};
}

Action repeat(Action action, int times) {
    // A negative count plays nothing.
    times = std::max(times, 0);
    const double duration = action.duration * times;
    return chain({std::move(action)}, static_cast<size_t>(times), duration);
}

Action repeatForever(Action action) {
    // A round that took no time would never hand back the frame.
    constexpr double ShortestRound = 0.001;
    // An instant action thus gets about 16 rounds in a frame of 1/60 s.
    action.duration = std::max(action.duration, ShortestRound);
    // With an infinite duration, no step counts as the last one.
    return chain({std::move(action)}, std::numeric_limits<size_t>::max(), std::numeric_limits<double>::infinity());
}

Action easeIn(Action action, float rate) {
    return ease(std::move(action), [rate](double t) { return std::pow(t, rate); });
}

// With a rate of 2, half the time gives 0.25 in `easeIn` and about 0.71 here.
Action easeOut(Action action, float rate) {
    return easeIn(std::move(action), 1 / rate);
}

// Two mirrored halves that meet at 0.5. With a rate of 2, a quarter of the time gives 0.125 and
// three quarters give 0.875.
Action easeInOut(Action action, float rate) {
    return ease(std::move(action),
                [rate](double t) { return t < 0.5 ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

} // namespace engine::act
