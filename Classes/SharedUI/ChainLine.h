#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

namespace engine {
class DrawNode;
}

namespace tilvaro {

/// One link of a hint's chain: an arrow that bends towards a control point.
class ChainLine {
public:
    /// The points are in the coordinates of the node that the result is added to. Without length, it shows nothing.
    static engine::DrawNode* createLine(engine::Vec2 from, engine::Vec2 to, engine::Vec2 control, bool dashed,
                                        engine::Color color);
};

} // namespace tilvaro
