/*
 * Keeps dots, lines, rectangles and polygons as outlines, and turns them into triangles whose
 * edges fade out over about one target pixel. The drawing methods build outline points and pass
 * them through `addShape`, which drops what has no extent. Nothing is tessellated until `draw`
 * knows the scale; it then sets `_meshPixel`, on which `tessellate` relies, and extends the cached
 * `_mesh` by the shapes not yet in it. A changed pixel size starts that mesh afresh.
 */
#include "Engine/Rendering/DrawNode.h"

#include "Engine/Rendering/Renderer.h"

#include <array>

namespace engine {
namespace {

constexpr float HalfTurn = std::numbers::pi_v<float>;

/// Appends the points of a counter-clockwise arc, both ends included.
void addArc(std::vector<Vec2>& points, Vec2 center, float radius, float from, float sweep) {
    // Enough steps to stay within a twentieth of a point of the true circle.
    const int steps = std::clamp(static_cast<int>(std::ceil(sweep * std::sqrt(radius * 2.5F))), 2, 256);
    // One point more than there are steps: a half circle of radius 10 takes ceil(π * 5) = 16 steps
    // and gives 17 points.
    for (int step = 0; step <= steps; ++step) {
        const float angle = from + sweep * static_cast<float>(step) / static_cast<float>(steps);
        points.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
}

/// For each point, the step that moves both of its edges one unit to their right.
std::vector<Vec2> mitres(const std::vector<Vec2>& points, bool closed) {
    // Needs at least two points, no neighbours coinciding, as `addShape` ensures: the end of an
    // open line looks back to the edge before it.
    const size_t count = points.size();
    const auto rightOfEdge = [&](size_t i) {
        return (points[i] - points[(i + 1) % count]).normalized().perpendicular();
    };
    std::vector<Vec2> result(count);
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = rightOfEdge(i > 0 || closed ? (i + count - 1) % count : 0);
        const Vec2 after = rightOfEdge(i + 1 < count || closed ? i : i - 1);
        const Vec2 mean = (before + after) / 2;
        // Dividing by the squared length makes the step one unit long as measured across either
        // edge. At a right angle the mean of (1, 0) and (0, 1) is (0.5, 0.5), its square 0.5, and
        // the step (1, 1).
        result[i] = mean / std::max(mean.dot(mean), 0.1F); // The floor keeps sharp corners from spiking.
    }
    return result;
}

/// A copy of an outline, moved sideways.
struct Ring {
    float offset;
    Color color;
};

/// Adds the rings and the strips between them. The vertex of point i on ring r is the i * rings + r-th one added.
void addRings(Mesh& mesh, const std::vector<Vec2>& points, bool closed, std::span<const Ring> rings) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    const auto stride = static_cast<uint32_t>(rings.size());
    const auto count = static_cast<uint32_t>(points.size());
    const std::vector<Vec2> steps = mitres(points, closed);
    for (uint32_t i = 0; i < count; ++i)
        for (const Ring& ring : rings)
            mesh.vertices.push_back({points[i] + steps[i] * ring.offset, {}, ring.color});
    // A closed outline has one strip more than an open one; the modulo leads it from the last
    // point back to the first.
    for (uint32_t i = 0; i < (closed ? count : count - 1); ++i) {
        const uint32_t here = first + i * stride;
        const uint32_t next = first + (i + 1) % count * stride;
        for (uint32_t r = 0; r + 1 < stride; ++r)
            mesh.addQuad(here + r, here + r + 1, next + r + 1, next + r);
    }
}

} // namespace

void DrawNode::drawDot(Vec2 center, float radius, Color color) {
    // With both ends equal, `atan2(0, 0)` gives a heading of 0, and the two half circles make a
    // full one.
    drawSegment(center, center, radius, color);
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color color) {
    if (radius <= 0)
        return;
    const float heading = std::atan2(to.y - from.y, to.x - from.x);
    std::vector<Vec2> points;
    // Half a turn around the far end, then half a turn around the near one, is counter-clockwise;
    // the straight sides come from joining the arcs.
    addArc(points, to, radius, heading - HalfTurn / 2, HalfTurn);
    addArc(points, from, radius, heading + HalfTurn / 2, HalfTurn);
    addShape({Shape::Kind::Filled, std::move(points), 2 * radius, color});
}

void DrawNode::drawLine(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 left = (to - from).normalized().perpendicular() * (width / 2);
    addShape({Shape::Kind::Filled, {from - left, to - left, to + left, from + left}, width, color});
}

void DrawNode::drawSolidRect(const Rect& rect, Color color, float cornerRadius) {
    const Rect upright = Transform{}(rect);
    const float narrowest = std::min(upright.size.width, upright.size.height);
    // No more than half the narrower side, or the corner arcs would overlap: a 10 by 4 rectangle
    // asked for 5 gets 2. At radius 0 each arc is one point repeated, which `addShape` reduces to
    // one.
    const float radius = std::clamp(cornerRadius, 0.F, narrowest / 2);
    const Rect core{upright.origin + Vec2{radius, radius}, upright.size - Size{radius, radius} * 2};
    std::vector<Vec2> points;
    float angle = 0;
    for (const Vec2 corner : {anchor::TopRight, anchor::TopLeft, anchor::BottomLeft, anchor::BottomRight}) {
        addArc(points, core.origin + core.size.at(corner), radius, angle, HalfTurn / 2);
        angle += HalfTurn / 2;
    }
    addShape({Shape::Kind::Filled, std::move(points), narrowest, color});
}

void DrawNode::drawSolidPolygon(std::span<const Vec2> corners, Color color) {
    std::vector<Vec2> points(corners.begin(), corners.end());
    float doubleArea = 0;
    float perimeter = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 next = points[(i + 1) % points.size()];
        doubleArea += points[i].cross(next);
        perimeter += points[i].distance(next);
    }
    // The area is negative for clockwise corners. They are reversed, since the fringe is laid
    // outside a counter-clockwise outline.
    if (doubleArea < 0)
        std::ranges::reverse(points);
    // Four times the area over the perimeter serves as the thickness: for a square of side 4 it is
    // 64 / 16 = 4. Corners on one line enclose nothing and are dropped.
    if (doubleArea != 0)
        addShape({Shape::Kind::Filled, std::move(points), 2 * std::abs(doubleArea) / perimeter, color});
}

void DrawNode::drawPolyline(std::span<const Vec2> points, bool closed, float width, Color color) {
    addShape({closed ? Shape::Kind::ClosedLine : Shape::Kind::OpenLine, {points.begin(), points.end()}, width, color});
}

void DrawNode::drawCircle(Vec2 center, float radius, float width, Color color) {
    std::vector<Vec2> points;
    // The full turn ends where it began; `addShape` removes the repeated point. A radius of 0
    // leaves a single point, so nothing is drawn.
    addArc(points, center, std::max(radius, 0.F), 0, 2 * HalfTurn);
    drawPolyline(points, true, width, color);
}

void DrawNode::clear() {
    redraw::request();
    _shapes.clear();
    // No pixel size in `draw` is negative, so the next one rebuilds the mesh and resets
    // `_meshedShapes`. Otherwise that count would still include the removed shapes, and new ones
    // would be passed over.
    _meshPixel = -1;
}

void DrawNode::setBlend(Blend blend) {
    setAndRedraw(_blend, blend);
    _meshPixel = -1;
}

void DrawNode::addShape(Shape shape) {
    redraw::request();
    // An edge of no length has no direction.
    const auto coincide = [](Vec2 a, Vec2 b) { return a.distance(b) < 0.01F; };
    auto& points = shape.points;
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
    if (shape.kind != Shape::Kind::OpenLine && points.size() > 1 && coincide(points.front(), points.back()))
        points.pop_back();
    if (points.size() >= 2 && shape.width > 0)
        _shapes.push_back(std::move(shape));
}

void DrawNode::tessellate(const Shape& shape) {
    // A shape thinner than a pixel is drawn one pixel wide, and fainter.
    const float width = std::max(shape.width, _meshPixel);
    const Color solid =
        premultiplied(shape.color.withAlpha(static_cast<int>(shape.width / width * static_cast<float>(shape.color.a))));
    const float inner = (width - _meshPixel) / 2;
    const float outer = (width + _meshPixel) / 2;

    if (shape.kind != Shape::Kind::Filled) {
        const std::array<Ring, 4> rings{
            {{-outer, colors::Transparent}, {-inner, solid}, {inner, solid}, {outer, colors::Transparent}}};
        addRings(_mesh, shape.points, shape.kind == Shape::Kind::ClosedLine, rings);
        return;
    }
    const auto first = static_cast<uint32_t>(_mesh.vertices.size());
    // Here the points lie on the edge itself, not on a middle line, so half the thickness is taken
    // off: at width 10 and pixel size 1 the rings lie at -0.5 and 0.5.
    const std::array<Ring, 2> rings{{{inner - shape.width / 2, solid}, {outer - shape.width / 2, colors::Transparent}}};
    addRings(_mesh, shape.points, true, rings);
    // A fan from the first point, over the solid ring alone, whose vertices are every second one;
    // it suits convex outlines. Four points give (0, 2, 4) and (0, 4, 6), counted from `first`.
    for (uint32_t i = 2; i < shape.points.size(); ++i)
        _mesh.indices.insert(_mesh.indices.end(), {first, first + 2 * (i - 1), first + 2 * i});
}

void DrawNode::draw(Renderer& renderer, const Transform& toTarget, Color color) {
    const float scale = renderer.pixelScale() * toTarget.xAxis.length();
    if (scale <= 0 || (color.a == 0 && _blend != Blend::Replace))
        return;
    // At a pixel size of 0 the solid and transparent rings coincide, which leaves a hard edge.
    const float pixel = _blend == Blend::Replace ? 0 : 1 / scale;
    // Made again at any other scale, however near: one kept from a scale that the window passed through as it was
    // resized would show it for good.
    if (pixel != _meshPixel) {
        _meshPixel = pixel;
        _meshedShapes = 0;
        _mesh.clear();
    }
    while (_meshedShapes < _shapes.size())
        tessellate(_shapes[_meshedShapes++]);
    renderer.addMesh({textures::white(), nullptr, _blend}, toTarget, _mesh, premultiplied(color));
}

} // namespace engine
