/*
 * Turns paths of corner points into rounded, densely sampled or sideways shifted paths. Rounding
 * and sampling with arcs both start from filletAt, which finds where the curve leaves one edge and
 * joins the next. Shifting builds on the line helpers of CommonFunc instead. Paths too short for
 * the operation give an empty result.
 */
#include "Core/Common/CommonFunc.h"

using namespace engine;

namespace tilvaro {
namespace {

using Polyline = CommonFunc::Polyline;

constexpr float PointsPerUnit = 2;

/// Where a circle that lies in a corner touches its two edges.
struct Fillet {
    Vec2 entry;
    Vec2 exit;
    float turn; ///< radians, positive to the left
};

Fillet filletAt(std::span<const Vec2> points, std::size_t corner, float radius) {
    const Vec2 in = (points[corner] - points[corner - 1]).normalized();
    const Vec2 out = (points[corner + 1] - points[corner]).normalized();
    const float turn = std::atan2(in.cross(out), in.dot(out));
    // For a right-angled turn the tangent is 1 and the cut equals the radius. It is not limited to
    // the edge length, so edges must have room for the cuts at both ends.
    const float cut = radius * std::tan(std::abs(turn) / 2);
    return {points[corner] - in * cut, points[corner] + out * cut, turn};
}

void sampleSegment(Polyline& samples, Vec2 from, Vec2 to) {
    // The added 1 keeps steps above zero even for equal points, and the spacing below half a unit:
    // a distance of 3 gives 7 steps and 8 points.
    const auto steps = static_cast<int>(PointsPerUnit * from.distance(to) + 1);
    for (int step = 0; step <= steps; ++step) {
        samples.push_back(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
}

void sampleArc(Polyline& samples, const Fillet& fillet, Vec2 heading, float radius) {
    // The spoke leads from the centre to the entry point; turning it by the whole turn ends at the
    // exit. The centre lies on the side the path turns to, hence the sign.
    const Vec2 spoke = heading.perpendicular() * -std::copysign(radius, fillet.turn);
    const Vec2 center = fillet.entry - spoke;
    const int steps = std::max(1, static_cast<int>(PointsPerUnit * radius * std::abs(fillet.turn)));
    for (int step = 0; step <= steps; ++step) {
        const float angle = fillet.turn * static_cast<float>(step) / static_cast<float>(steps);
        samples.push_back(center + spoke * std::cos(angle) + spoke.perpendicular() * std::sin(angle));
    }
}

} // namespace

Vec2 CommonFunc::BezierPoint(std::initializer_list<Vec2> controls, double t) {
    const auto coordinate = [controls, t](float Vec2::*axis) {
        std::vector<double> values;
        for (const Vec2& control : controls) {
            values.push_back(control.*axis);
        }
        // Each round blends neighbours and drops the last value until one is left: 0, 10, 10 at t
        // = 0.5 become 5, 10 and then 7.5, which is cut to 7. Without controls, at(0) throws.
        for (; values.size() > 1; values.pop_back()) {
            for (std::size_t i = 0; i + 1 < values.size(); ++i) {
                values[i] = std::lerp(values[i], values[i + 1], t);
            }
        }
        return std::trunc(values.at(0));
    };
    return {coordinate(&Vec2::x), coordinate(&Vec2::y)};
}

Polyline CommonFunc::poly2RoundCorner(std::span<const Vec2> points, float radius) {
    constexpr int CurveSteps = 10;
    if (points.size() < 3) {
        return {};
    }
    Polyline rounded{points.front()};
    for (std::size_t corner = 1; corner + 1 < points.size(); ++corner) {
        const Fillet fillet = filletAt(points, corner, radius);
        rounded.push_back(fillet.entry);
        // Steps 0 and 10 are left out because they are the entry and exit, which are added
        // untruncated. Each corner thus yields 11 points.
        for (int step = 1; step < CurveSteps; ++step) {
            rounded.push_back(BezierPoint({fillet.entry, points[corner], fillet.exit}, step / double{CurveSteps}));
        }
        rounded.push_back(fillet.exit);
    }
    rounded.push_back(points.back());
    return rounded;
}

Polyline CommonFunc::poly2Points(std::span<const Vec2> points) {
    Polyline samples;
    for (std::size_t end = 1; end < points.size(); ++end) {
        // An edge that leads back to the first point is skipped, so a closed outline is sampled
        // without its closing edge.
        if (points[end] != points.front()) {
            sampleSegment(samples, points[end - 1], points[end]);
        }
    }
    return samples;
}

Polyline CommonFunc::poly2Points2(std::span<const Vec2> points, float radius) {
    if (points.size() < 3) {
        return {};
    }
    const float arcRadius = 1.8F * radius;
    Polyline samples;
    Vec2 reached = points.front();
    for (std::size_t corner = 1; corner + 1 < points.size(); ++corner) {
        const Fillet fillet = filletAt(points, corner, arcRadius);
        sampleSegment(samples, reached, fillet.entry);
        sampleArc(samples, fillet, (points[corner] - points[corner - 1]).normalized(), arcRadius);
        // The next straight piece starts where this arc ended; the joint is therefore sampled
        // twice.
        reached = fillet.exit;
    }
    sampleSegment(samples, reached, points.back());
    return samples;
}

Polyline CommonFunc::movePolygon2Distance(std::span<const Vec2> points, float distance, Side side) {
    if (points.size() < 2) {
        return {};
    }
    Polyline moved{getSinglePoint(points[0], points[1], distance, points[0], side)};
    for (std::size_t end = 1; end < points.size(); ++end) {
        const Vec2 from = points[end - 1];
        const Vec2 to = points[end];
        std::optional<Vec2> corner;
        if (end + 1 < points.size()) {
            corner = getIntersectionPoint(getSingleLine(from, to, distance, side),
                                          getSingleLine(to, points[end + 1], distance, side));
        }
        // Neighbouring edges that run parallel have no intersection, and the last point has no
        // next edge; both take the end point shifted sideways. Moving (0,0), (10,0), (10,10) by 2
        // to the left gives (0,2), (8,2), (8,10).
        moved.push_back(corner.value_or(getSinglePoint(from, to, distance, to, side)));
    }
    return moved;
}

} // namespace tilvaro
