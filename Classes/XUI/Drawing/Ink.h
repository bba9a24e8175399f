#pragma once

#include "Engine/Rendering/RenderTarget.h"

#include <vector>

namespace tilvaro {

/// A clear sheet that shows strokes and remembers them, so that any number can be taken back.
class Ink : public engine::RenderTarget {
public:
    struct Segment {
        engine::Vec2 from;
        engine::Vec2 to;
        float radius = 0;
        engine::Color color;
    };

    explicit Ink(engine::Size size) : RenderTarget(size) {}

    /// The segments of an erasing stroke replace what lies below them, transparency included.
    void beginStroke(bool erasing);
    /// Extends the newest stroke. All segments of one frame are drawn together.
    void addSegment(const Segment& segment);
    /// Wipes the sheet, as one step to undo. Does nothing before the first stroke or right after a wipe.
    void wipe();
    /// Takes back the newest stroke or wipe, if there is one.
    void undo();

private:
    struct Stroke {
        enum class Kind { Pen, Eraser, Wipe } kind;
        std::vector<Segment> segments;
    };

    void drawNewSegments();
    void drawStroke(const Stroke& stroke, size_t firstSegment = 0);

    std::vector<Stroke> _drawList;
    size_t _newSegments = 0; ///< How many at the end of the newest stroke are still to be drawn.
    bool _isCleared = true;
};

} // namespace tilvaro
