#pragma once

#include "Engine/Base/Geometry.h"
#include "Rules/BoardLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tilvaro {

/// The disc of a ring board, in the disc's own points with the origin at its lower left. Cell (x, y) is sector x,
/// counted clockwise from the top, of ring y, counted outwards from the hub. Each look has its own sizes.
class RingGeometry {
public:
    static constexpr float SectorAngle = 360.F / GridSize;

    constexpr RingGeometry(float hubRadius, float ringWidth) : _hubRadius(hubRadius), _ringWidth(ringWidth) {}

    constexpr float hubRadius() const { return _hubRadius; }
    constexpr float ringWidth() const { return _ringWidth; }
    constexpr float radius() const { return _hubRadius + _ringWidth * GridSize; }
    constexpr engine::Size discSize() const { return {2 * radius(), 2 * radius()}; }
    constexpr engine::Vec2 center() const { return discSize().center(); }

    /// The point at a bearing, in degrees clockwise from the top, and a distance from the centre.
    engine::Vec2 pointAt(float bearing, float distance) const {
        const float turn = engine::toRadians(bearing);
        return center() + engine::Vec2{std::sin(turn), std::cos(turn)} * distance;
    }

    /// The middle of a cell.
    engine::Vec2 middleOf(Cell cell) const {
        return pointAt(SectorAngle * (static_cast<float>(cell.x) + 0.5F),
                       _hubRadius + _ringWidth * (static_cast<float>(cell.y) + 0.5F));
    }

    /// Whether the point lies on the disc, hub included. The rim itself is outside.
    bool contains(engine::Vec2 point) const { return (point - center()).length() < radius(); }
    bool isOnHub(engine::Vec2 point) const { return (point - center()).length() < _hubRadius; }

    /// `NoCell` on the hub and from the rim outwards. Rounding never gives a ring past the last.
    Cell cellAt(engine::Vec2 point) const {
        const engine::Vec2 offset = point - center();
        const float distance = offset.length();
        if (distance < _hubRadius || distance >= radius())
            return NoCell;
        const int bearing = static_cast<int>(engine::toDegrees(std::atan2(offset.x, offset.y)) + 360) % 360;
        const int sector = std::min(bearing / static_cast<int>(SectorAngle), GridSize - 1);
        return {sector, std::min(static_cast<int>((distance - _hubRadius) / _ringWidth), GridSize - 1)};
    }

    /// The cells that a straight way crosses, in its order and each time it enters one. A cell that it only grazes is
    /// left out, and so are the hub and the outside.
    std::vector<Cell> cellsAlong(engine::Vec2 from, engine::Vec2 to) const {
        const engine::Vec2 way = to - from;
        const engine::Vec2 start = from - center();
        // The way changes cells only where it meets a circle between two rings or a line between two sectors.
        std::vector<float> cuts{0, 1};
        const auto cutAt = [&cuts](float along) {
            if (along > 0 && along < 1)
                cuts.push_back(along);
        };
        const float square = way.dot(way);
        for (int ring = 0; ring <= GridSize && square > 0; ++ring) {
            const float circle = _hubRadius + _ringWidth * static_cast<float>(ring);
            const float half = start.dot(way) / square;
            const float discriminant = half * half - (start.dot(start) - circle * circle) / square;
            if (discriminant > 0) {
                cutAt(-half - std::sqrt(discriminant));
                cutAt(-half + std::sqrt(discriminant));
            }
        }
        for (int sector = 0; sector < GridSize; ++sector) {
            const engine::Vec2 edge = pointAt(SectorAngle * static_cast<float>(sector), 1) - center();
            if (const float across = way.cross(edge); across != 0)
                cutAt(edge.cross(start) / across);
        }
        std::ranges::sort(cuts);
        std::vector<Cell> cells;
        for (size_t piece = 1; piece < cuts.size(); ++piece) {
            if (cuts[piece] <= cuts[piece - 1])
                continue;
            const Cell cell = cellAt(from + way * ((cuts[piece - 1] + cuts[piece]) / 2));
            if (cell != NoCell && (cells.empty() || cells.back() != cell))
                cells.push_back(cell);
        }
        return cells;
    }

private:
    float _hubRadius;
    float _ringWidth;
};

} // namespace tilvaro
