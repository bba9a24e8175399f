#pragma once

#include "Engine/Base/Geometry.h"
#include "Rules/BoardLayout.h"

/// The disc of the ring board. Cell (x, y) is sector x, counted clockwise from the top, of ring y, counted outwards.
namespace tilvaro::ring {

constexpr float Radius = 375;
constexpr float HubRadius = 33;
constexpr float RingWidth = (Radius - HubRadius) / GridSize;
constexpr float SectorAngle = 360.F / GridSize;
constexpr engine::Size DiscSize{2 * Radius, 2 * Radius};
constexpr engine::Vec2 Center = DiscSize.center();

/// The point at a bearing, in degrees clockwise from the top, and a distance from the centre.
inline engine::Vec2 pointAt(float bearing, float distance) {
    return Center + engine::Vec2{std::sin(engine::toRadians(bearing)), std::cos(engine::toRadians(bearing))} * distance;
}

/// `NoCell` on the hub and beyond the rim.
inline Cell cellAt(engine::Vec2 point) {
    const engine::Vec2 offset = point - Center;
    const float distance = offset.length();
    if (distance < HubRadius || distance >= Radius)
        return NoCell;
    const int bearing = static_cast<int>(engine::toDegrees(std::atan2(offset.x, offset.y)) + 360) % 360;
    return {bearing / static_cast<int>(SectorAngle),
            std::min(static_cast<int>((distance - HubRadius) / RingWidth), GridSize - 1)};
}

} // namespace tilvaro::ring
