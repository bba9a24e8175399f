#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

#include <functional>
#include <vector>

namespace engine {

class Node;

/// One run of an action on a node.
struct Playback {
    Node& node;
    bool stopped = false;
};

/// A recipe for changing a node over time. It is a plain value: `Node::runAction` starts a run of it.
struct Action {
    /// Brings the node to where it should be that many seconds into the run.
    using Stepper = std::function<void(double seconds)>;

    double duration = 0;
    std::function<Stepper(Playback&)> start;
};

/// Durations are in seconds. A change starts from the value that the node has when its turn comes.
namespace act {

Action moveTo(float duration, Vec2 position);
Action moveBy(float duration, Vec2 offset);
Action scaleTo(float duration, float scale);
Action scaleTo(float duration, float scaleX, float scaleY);
/// Turns the shorter way round.
Action rotateTo(float duration, float degrees);
Action rotateBy(float duration, float degrees);
Action resizeTo(float duration, Size size);
Action tintTo(float duration, Color color);
Action fadeTo(float duration, int opacity);
Action fadeIn(float duration);
Action fadeOut(float duration);
/// Calls `apply` every frame with the share of the duration that has passed, last with exactly 1.
Action tween(float duration, std::function<void(float share)> apply);

Action delay(float duration);
Action call(std::function<void()> function);
Action place(Vec2 position);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> actions);
/// All at once.
Action spawn(std::vector<Action> actions);
Action repeat(Action action, int times);
Action repeatForever(Action action);

/// Time runs as t^rate.
Action easeIn(Action action, float rate);
/// Time runs as t^(1 / rate).
Action easeOut(Action action, float rate);
Action easeInOut(Action action, float rate);

} // namespace act
} // namespace engine
