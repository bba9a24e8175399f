#pragma once

#include "Engine/Base/Geometry.h"
#include "Rules/BoardLayout.h"

#include <algorithm>
#include <cmath>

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

private:
    float _hubRadius;
    float _ringWidth;
};

} // namespace tilvaro
