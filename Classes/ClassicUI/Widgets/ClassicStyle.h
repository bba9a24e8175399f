#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

#include <string>

namespace engine {
class Label;
class Node;
} // namespace engine

/// What the classic look's widgets share: its accent, its lettering and its hit tests.
namespace tilvaro::classic {

/// The accent colour that the player chose, in the shade of the current mode.
engine::Color accentColor();

/// Each channel but alpha times `share`, cut to a whole number.
engine::Color dimmed(engine::Color color, double share);

/// Adds a label in the engine's default font, centred at `position`.
engine::Label* addLabel(engine::Node& parent, const std::string& text, float fontSize, engine::Color color,
                        engine::Vec2 position);

/// Whether a point lies on a rectangle from the origin, edges included.
constexpr bool isOnArea(engine::Size size, engine::Vec2 point) {
    return point.x >= 0 && point.y >= 0 && point.x <= size.width && point.y <= size.height;
}

/// Whether a point lies on a rectangle from the origin, its right and top edges excluded.
constexpr bool isInsideArea(engine::Size size, engine::Vec2 point) {
    return point.x >= 0 && point.y >= 0 && point.x < size.width && point.y < size.height;
}

} // namespace tilvaro::classic
