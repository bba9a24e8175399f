#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

/// The nodes of a tree, hidden ones too, in the reverse of their drawing order.
std::vector<Retained<Node>> frontToBack(Node& root);

/// Offers input to the nodes of a scene, and remembers who claimed the touch.
class InputDispatcher {
public:
    void touch(Node& scene, TouchPhase phase, Vec2 location);
    /// Ends the touch in progress, if any.
    void cancelTouch();

    static void wheel(Node& scene, Vec2 location, float steps);
    static void backKey(Node& scene);

private:
    void begin(Node& scene, Vec2 location);
    void tell(const std::vector<Retained<Node>>& nodes, void (Node::*handler)(const Touch&)) const;

    Touch _touch;
    std::vector<Retained<Node>> _claimers;
};

} // namespace engine
