#pragma once

#include "Engine/Base/Geometry.h"

namespace engine {

/// The one pointer while it is down. Points are in world coordinates.
struct Touch {
    Vec2 start;
    Vec2 previous;
    Vec2 location;

    Vec2 delta() const { return location - previous; }
    Vec2 travel() const { return location - start; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// How a node listens for touches.
enum class TouchMode {
    Off,
    Share,   ///< A touch that the node claims is offered to the nodes below as well.
    Swallow, ///< A touch that the node claims goes no further.
};

} // namespace engine
