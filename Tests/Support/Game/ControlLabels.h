#pragma once

#include "Engine/Text/Label.h"

#include <span>
#include <string>
#include <vector>

namespace tilvaro::test {

/// The control that a label belongs to: the nearest of its ancestors that is a button, a tile of a menu, a key, a row
/// of a list or an option, in any look; null when it has none.
const engine::Node* controlOf(const engine::Label& label);

/// Those of the labels whose lines reach out of their control, or that are shrunk below `Label::SmallestFit` of their
/// size there, each named by its text, the lines and the size at which it is shown, and the class of its control.
std::vector<std::string> labelsUnfitForTheirControls(std::span<engine::Label* const> labels);

} // namespace tilvaro::test
