#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

#include <string>

namespace engine {
class Label;
class Node;
} // namespace engine

/// Labels as every look letters them: the plain font for text, the game's own font for headings.
namespace tilvaro::lettering {

/// How far above the middle of its area a heading of that size is placed to look centred.
float headingLift(float fontSize);

/// Adds a label in the plain font, centred at `position`.
engine::Label* addText(engine::Node& parent, const std::string& text, float fontSize, engine::Color color,
                       engine::Vec2 position);
/// Adds a label in the game's heading font, so that it looks centred at `position`.
engine::Label* addHeading(engine::Node& parent, const std::string& text, float fontSize, engine::Color color,
                          engine::Vec2 position);

} // namespace tilvaro::lettering
