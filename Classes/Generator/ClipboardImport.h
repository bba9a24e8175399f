#pragma once

#include "Core/Grid/Grid.h"

#include <optional>

namespace tilvaro {

/// The puzzle on the clipboard, if there is one and it has exactly one answer. The game never reads the clipboard, so
/// nothing calls this.
std::optional<Grid> getSudokuFromClipboard();

} // namespace tilvaro
