#pragma once

#include "Engine/Base/Geometry.h"

#include <string>

namespace engine {
class Button;
class Node;
} // namespace engine

namespace tilvaro {

/// Adds a square button for a dimmed screen, named after its icon. The icon is centred, or at the top with a white
/// caption below.
engine::Button* addIconButton(engine::Node& parent, engine::Vec2 position, float side, const std::string& picture,
                              const std::string& caption = {});

} // namespace tilvaro
