/*
 * Records strokes and wipes in one list and draws them into the sheet. New segments wait until the
 * scheduled draw, while undo clears the sheet and replays what the list still holds.
 */
#include "XUI/Drawing/Ink.h"

#include "Engine/Rendering/DrawNode.h"

namespace tilvaro {

using namespace engine;

void Ink::beginStroke(bool erasing) {
    // Waiting segments are counted from the end of the newest stroke, so they must be drawn before
    // another stroke takes that place.
    drawNewSegments();
    _drawList.push_back({erasing ? Stroke::Kind::Eraser : Stroke::Kind::Pen, {}});
    _isCleared = false;
}

void Ink::addSegment(const Segment& segment) {
    if (_isCleared)
        return;
    _drawList.back().segments.push_back(segment);
    // Only the first waiting segment schedules the draw; later ones join it.
    if (++_newSegments == 1)
        scheduleOnce("draw", 0, [this] { drawNewSegments(); });
}

void Ink::wipe() {
    if (std::exchange(_isCleared, true))
        return;
    // The dropped segments remain in their stroke, so undoing the wipe brings them back.
    _newSegments = 0;
    _drawList.push_back({Stroke::Kind::Wipe, {}});
    clear();
}

void Ink::undo() {
    if (_drawList.empty())
        return;
    _newSegments = 0;
    _drawList.pop_back();
    _isCleared = _drawList.empty();

    clear();
    // Nothing before the last wipe is visible, so the replay starts right after it, or at the
    // beginning without one. For pen, wipe, pen, pen, only the last two are drawn.
    const auto lastWipe = std::ranges::find(_drawList.rbegin(), _drawList.rend(), Stroke::Kind::Wipe, &Stroke::kind);
    for (auto stroke = lastWipe.base(); stroke != _drawList.end(); ++stroke)
        drawStroke(*stroke);
}

void Ink::drawNewSegments() {
    // Each is drawn only once: going over a stroke again would harden its smooth edge.
    if (const size_t count = std::exchange(_newSegments, 0))
        drawStroke(_drawList.back(), _drawList.back().segments.size() - count);
}

void Ink::drawStroke(const Stroke& stroke, size_t firstSegment) {
    auto* shapes = make<DrawNode>();
    if (stroke.kind == Stroke::Kind::Eraser)
        shapes->setBlend(Blend::Replace);
    for (const Segment& segment : std::span(stroke.segments).subspan(firstSegment))
        shapes->drawSegment(segment.from, segment.to, segment.radius, segment.color);
    render(*shapes);
}

} // namespace tilvaro
