/*
 * Plane geometry on lines held as a, b, c with a*x + b*y + c = 0, so (a, b) is the line's normal.
 * getLine makes that normal point to the right of the way from first to second, and getSingleLine
 * relies on this to tell the two shifted lines apart. Nothing here keeps state.
 */
#include "Core/Common/CommonFunc.h"

using namespace engine;

namespace tilvaro {
namespace {

constexpr float Tolerance = 1e-6F;

bool isZero(float value) {
    return std::abs(value) <= Tolerance;
}

Vec2 normalOf(CommonFunc::Line line) {
    return {line.a, line.b};
}

float angleBetween(Vec2 first, Vec2 second) {
    return toDegrees(std::atan2(std::abs(first.cross(second)), first.dot(second)));
}

} // namespace

// Degrees above 0 and up to 360: a way straight right gives 360, not 0, and two equal points give
// 270.
float CommonFunc::getAngleOfPoints(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    if (isZero(way.x)) {
        return way.y > 0 ? 90 : 270;
    }
    const float angle = toDegrees(std::atan2(way.y, way.x));
    return angle > 0 ? angle : angle + 360;
}

float CommonFunc::getAngleOfLineSegment(Vec2 first, Vec2 corner, Vec2 last) {
    return angleBetween(first - corner, last - corner);
}

std::pair<float, float> CommonFunc::getAngleOfLines(Line first, Line second) {
    const float angle = angleBetween(normalOf(first), normalOf(second));
    return std::minmax({angle, 180 - angle});
}

// The slope is -a / b, so x - y = 0 gives atan(1), 45 degrees; falling lines give negative angles.
float CommonFunc::getLineAngleX(Line line) {
    if (isZero(line.a)) {
        return 0;
    }
    return isZero(line.b) ? 90 : toDegrees(std::atan(-line.a / line.b));
}

bool CommonFunc::isAcuteAngle(Vec2 corner, Vec2 first, Vec2 second) {
    return (first - corner).dot(second - corner) > 0;
}

float CommonFunc::getPoint2LineDistance(Vec2 point, Line line) {
    return std::abs(normalOf(line).dot(point) + line.c) / normalOf(line).length();
}

CommonFunc::Line CommonFunc::getLine(Vec2 first, Vec2 second) {
    return {second.y - first.y, first.x - second.x, second.cross(first)};
}

CommonFunc::Line CommonFunc::getVerticalLine(Line line, Vec2 through) {
    return {line.b, -line.a, normalOf(line).cross(through)};
}

std::pair<CommonFunc::Line, CommonFunc::Line> CommonFunc::moveLine2Distance(Line line, float distance) {
    const float shift = distance * normalOf(line).length();
    // Lowering c moves the line along its normal. The shift is scaled by the normal's length
    // because a and b need not be normalized.
    return {{line.a, line.b, line.c - shift}, {line.a, line.b, line.c + shift}};
}

std::optional<Vec2> CommonFunc::getIntersectionPoint(Line first, Line second) {
    // With unit normals the cross product is the sine of the angle between the lines, so the
    // tolerance does not depend on how large a and b are.
    if (isZero(normalOf(first).normalized().cross(normalOf(second).normalized()))) {
        return std::nullopt;
    }
    return Vec2{first.b * second.c - second.b * first.c, second.a * first.c - first.a * second.c} /
           normalOf(first).cross(normalOf(second));
}

CommonFunc::Line CommonFunc::getSingleLine(Vec2 from, Vec2 to, float distance, Side side) {
    const auto [right, left] = moveLine2Distance(getLine(from, to), distance);
    return side == Side::Left ? left : right;
}

std::pair<Vec2, Vec2> CommonFunc::getPoints2LineInDistance(Line line, float distance, Vec2 point) {
    // The step runs along the normal, turned so that the first point returned is the one further
    // right, or the upper one for a horizontal line.
    Vec2 way{1, 0};
    if (!isZero(line.b)) {
        way = isZero(line.a) ? Vec2{0, 1} : normalOf(line).normalized() * std::copysign(1.F, line.a);
    }
    return {point + way * distance, point - way * distance};
}

Vec2 CommonFunc::getSinglePoint(Vec2 from, Vec2 to, float distance, Vec2 point, Side side) {
    return point + (to - from).normalized().perpendicular() * (side == Side::Left ? distance : -distance);
}

Vec2 CommonFunc::getExtensioncord(Vec2 from, Vec2 to, float length) {
    return to + (to - from).normalized() * length;
}

} // namespace tilvaro
