/*
 * Turns a set of cells into closed loops of corner points, and such loops into rounded ones.
 * `traceOutline` collects the sides without a neighbour inside, then walks them with the cells on
 * the left until none remains, so separate parts and holes get loops of their own.
 */
#include "SudokuUI/Outline.h"

#include "Rules/Regions.h"

#include <set>

namespace tilvaro {

using namespace engine;

namespace {

/// Counter-clockwise from the right.
constexpr std::array<Step, 4> Headings{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

/// The side of a cell that is walked with this heading and the cell on the left: heading right, its bottom.
struct Edge {
    Cell cell;
    int heading;

    int left() const { return (heading + 1) % 4; }
    int right() const { return (heading + 3) % 4; }
    bool isHorizontal() const { return heading % 2 == 0; }
    float position(const Rect& bounds) const {
        return std::array{bounds.minY(), bounds.maxX(), bounds.maxY(), bounds.minX()}[heading];
    }

    auto operator<=>(const Edge&) const = default;
};

// With no cell ahead the walk turns left around the same cell; with one ahead and one to the right
// of that, it turns right. Cells that touch only at a corner thus stay in separate turns of the
// walk.
Edge nextEdge(const Edge& edge, const std::set<Cell>& inside) {
    const Cell ahead = edge.cell + Headings[edge.heading];
    if (!inside.contains(ahead))
        return {edge.cell, edge.left()};
    const Cell around = ahead + Headings[edge.right()];
    return inside.contains(around) ? Edge{around, edge.right()} : Edge{ahead, edge.heading};
}

} // namespace

std::vector<Loop> traceOutline(std::span<const Cell> cells, const std::function<Rect(Cell)>& boundsOf) {
    const std::set<Cell> inside(cells.begin(), cells.end());
    std::set<Edge> unwalked;
    for (const Cell cell : inside)
        for (Edge edge{cell, 0}; edge.heading < std::ssize(Headings); ++edge.heading)
            if (!inside.contains(cell + Headings[edge.right()]))
                unwalked.insert(edge);

    std::vector<Loop> loops;
    while (!unwalked.empty()) {
        Loop& loop = loops.emplace_back();
        // Erasing fails once the walk is back at its first side, which closes the loop.
        for (Edge edge = *unwalked.begin(); unwalked.erase(edge) != 0;) {
            const Edge next = nextEdge(edge, inside);
            if (next.heading != edge.heading) {
                const float before = edge.position(boundsOf(edge.cell));
                const float after = next.position(boundsOf(next.cell));
                // A cell from 0 to 10 on both axes, walked right and then up, gives the corner
                // (10, 0).
                loop.push_back(edge.isHorizontal() ? Vec2{after, before} : Vec2{before, after});
            }
            edge = next;
        }
    }
    return loops;
}

Loop roundCorners(const Loop& loop, float radius) {
    constexpr int ArcSteps = 4;
    Loop rounded;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vec2 corner = loop[i];
        const Vec2 in = (corner - loop[(i + loop.size() - 1) % loop.size()]).normalized() * radius;
        const Vec2 out = (loop[(i + 1) % loop.size()] - corner).normalized() * radius;
        // Assumes a right angle and sides of at least twice the radius. For the corner (10, 0),
        // reached rightwards and left upwards with radius 2, the centre is (8, 2) and five points
        // lead from (8, 0) to (10, 2).
        const Vec2 center = corner - in + out;
        for (int step = 0; step <= ArcSteps; ++step) {
            const float angle = toRadians(90.F * step / ArcSteps);
            rounded.push_back(center - out * std::cos(angle) + in * std::sin(angle));
        }
    }
    return rounded;
}

} // namespace tilvaro
