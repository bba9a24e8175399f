#pragma once

#include "Core/Looks/ColorMgrModern.h"
#include "Engine/Base/Geometry.h"
#include "SharedUI/Lettering.h"

#include <string>

namespace engine {
class Button;
class Label;
class Node;
} // namespace engine

/// The colours and lettering that the modern pages share.
namespace tilvaro::style {

/// Titles and running text.
constexpr engine::Color Brown = ColorMgrModern::Text;
/// The tiles of tool buttons.
constexpr engine::Color Wood = ColorMgrModern::Given;
/// Lettering on brown and amber.
constexpr engine::Color Cream = ColorMgrModern::KeyLabel;
/// Lettering on light panels.
constexpr engine::Color Ink{56, 56, 56};

using lettering::addHeading;
using lettering::addText;
using lettering::headingLift;

/// Adds a button that is only a line of blue text, and as large as that.
engine::Button* addLink(engine::Node& parent, const std::string& text, float fontSize, engine::Vec2 position);

void addShadow(engine::Label& label);

/// A button that is not available is faint and takes no touches.
void setAvailable(engine::Button& button, bool available);

/// Letters one of a page's main buttons: the heading font with a soft shadow, in the colour that its title has.
void setPageButtonTitle(engine::Button& button, const std::string& text, float fontSize = 40);

} // namespace tilvaro::style
