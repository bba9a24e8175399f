#pragma once

#include "SudokuUI/Tools/ToolScreen.h"

#include <concepts>

namespace tilvaro {

/// Gives a tool screen the two actions of the modern info bar.
template <std::derived_from<ToolScreen> Screen>
class ModernToolScreen : public Screen {
public:
    void onDrawingBoard();
    void onShare();

protected:
    /// Connects the two to their buttons.
    void wireGameInfo();
};

} // namespace tilvaro
