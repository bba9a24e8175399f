/*
 * Turns straight lines and closed corner loops into the strokes of a board. `waver` computes the
 * bent points, `drawLine` strokes them as they are, and `drawLoop` joins the runs of its sides
 * into one closed line. `drawDashedLoop` goes without `waver`: its dashes are straight, and those
 * that touch an area to keep clear are left out whole.
 */
#include "PaperUI/SudokuUI/Pen.h"

#include <cmath>
#include <numbers>

namespace tilvaro::pen {

using namespace engine;

namespace {

/// How far apart the points of a wavering line lie.
constexpr float Stride = 9;

/// A number in 0..1 that follows from the point alone.
float hash(Vec2 point, float salt) {
    const float value = std::sin(point.x * 12.9898F + point.y * 78.233F + salt) * 43758.5453F;
    return value - std::floor(value);
}

/// Whether the segment from `a` to `b`, made `width` thick, touches the rectangle.
bool touches(Vec2 a, Vec2 b, float width, const Rect& area) {
    // Compares bounding boxes, so a slanted segment may count as touching an area it only passes
    // near.
    const Rect grown{area.origin - Vec2{width, width}, area.size + Size{2 * width, 2 * width}};
    const Rect box{Vec2{std::min(a.x, b.x), std::min(a.y, b.y)}, Size{std::abs(b.x - a.x), std::abs(b.y - a.y)}};
    return box.minX() <= grown.maxX() && grown.minX() <= box.maxX() && box.minY() <= grown.maxY() &&
           grown.minY() <= box.maxY();
}

} // namespace

std::vector<Vec2> waver(Vec2 from, Vec2 to, float amplitude) {
    const float length = from.distance(to);
    // A line of length 20 gets 3 steps and 4 points; the minimum of 1 avoids a division by zero
    // when both ends coincide.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / Stride)));
    const Vec2 across = (to - from).normalized().perpendicular();
    // Two slow waves of their own phase for each line, which fade out towards its ends.
    const float phase = 2 * std::numbers::pi_v<float> * hash(from + to, 0.5F);
    // Between 1 and 3 cycles. The difference changes sign with the direction, so a line drawn
    // backwards may waver differently.
    const float cycles = 1 + 2 * hash(from - to, 1.5F);
    std::vector<Vec2> points;
    points.reserve(steps + 1);
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        const float angle = 2 * std::numbers::pi_v<float> * cycles * share + phase;
        // The weights add up to 1, so the swing stays within -1..1 and the offset within
        // `amplitude`.
        const float swing = 0.7F * std::sin(angle) + 0.3F * std::sin(2.7F * angle + 1);
        const float envelope = std::sin(std::numbers::pi_v<float> * share);
        points.push_back(from + (to - from) * share + across * (amplitude * swing * envelope));
    }
    return points;
}

void drawLine(DrawNode& node, Vec2 from, Vec2 to, float width, Color color, float amplitude) {
    node.drawPolyline(waver(from, to, amplitude), false, width, color);
}

void drawLoop(DrawNode& node, const Loop& corners, float width, Color color, float amplitude) {
    std::vector<Vec2> points;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        std::vector<Vec2> side = waver(corners[corner], corners[(corner + 1) % corners.size()], amplitude);
        // The last point of a side is the first of the next, so it is dropped.
        points.insert(points.end(), side.begin(), side.end() - 1);
    }
    node.drawPolyline(points, true, width, color);
}

void drawDashedLoop(DrawNode& node, const Loop& corners, float width, Color color, float dash, float gap,
                    std::span<const Rect> keepClear) {
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const Vec2 from = corners[corner];
        const Vec2 to = corners[(corner + 1) % corners.size()];
        const float length = from.distance(to);
        const Vec2 along = (to - from).normalized();
        // With dash 6 and gap 4, a side of 23 gets dashes at 0-6, 10-16 and 20-23. The sum of both
        // must be above zero for the loop to end.
        for (float start = 0; start < length; start += dash + gap) {
            const Vec2 a = from + along * start;
            const Vec2 b = from + along * std::min(start + dash, length);
            if (std::ranges::none_of(keepClear, [&](const Rect& area) { return touches(a, b, width / 2, area); }))
                node.drawLine(a, b, width, color);
        }
    }
}

} // namespace tilvaro::pen
