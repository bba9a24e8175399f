/*
 * Draws one arrow into a fresh node: sampled points along a quadratic curve become dots or one
 * stroke, and a solid triangle forms the head.
 */
#include "SharedUI/ChainLine.h"

#include "Engine/Rendering/DrawNode.h"

#include <algorithm>
#include <array>

namespace tilvaro {

using namespace engine;

namespace {

constexpr float DotSpacing = 12;
constexpr float DotRadius = 2;
constexpr float LineWidth = 2.4F;
constexpr float HeadLength = 11.313708F;
constexpr float HeadHalfWidth = 8;

} // namespace

DrawNode* ChainLine::createLine(Vec2 from, Vec2 to, Vec2 control, bool dashed, Color color) {
    auto* node = make<DrawNode>();
    if (from == to)
        return node;

    const auto pointAt = [&](float t) {
        return from * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + to * (t * t);
    };
    // The straight distance sets the count, rounded down: 100 apart gives 8 points at t = 0, 0.125
    // up to 0.875. The end is left to the head, and points closer than 12 apart get a head alone.
    const int steps = static_cast<int>(from.distance(to) / DotSpacing);
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(std::max(steps, 0)));
    for (int step = 0; step < steps; ++step)
        points.push_back(pointAt(static_cast<float>(step) / steps));

    // A quadratic curve arrives at its end along the line from the control point, so the head
    // follows the bend.
    const Vec2 heading = (to - control).normalized();
    const Vec2 neck = to - heading * HeadLength;
    if (dashed) {
        for (const Vec2 point : points)
            node->drawDot(point, DotRadius, color);
    } else if (!points.empty()) {
        // The line ends inside the head, so that the tip stays sharp.
        points.push_back(to - heading * (HeadLength / 2));
        node->drawPolyline(points, false, LineWidth, color);
    }
    const Vec2 barb = heading.perpendicular() * HeadHalfWidth;
    node->drawSolidPolygon(std::array{to, neck + barb, neck - barb}, color);
    return node;
}

} // namespace tilvaro
