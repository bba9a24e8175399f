#pragma once

#include "SudokuUI/Game/ISudokuGameModern.h"

namespace tilvaro {

/// The controller of the paper look: the modern one, with the info bar on the board and the toolbar over its page.
class IXSudokuGame : public ISudokuGameModern {
public:
    /// The shares of the free height below keypad, toolbar, board and info bar.
    static constexpr std::array<float, 4> GapsBelow{0.4259F, 0.2154F, 0.2154F, 0};

    static IXSudokuGame* create() { return engine::create<IXSudokuGame>(); }

    IXSudokuGame()
        : ISudokuGameModern({.gapsBelow = GapsBelow, .toolbarOverBoard = true, .trainingOnModeText = true}) {}
};

} // namespace tilvaro
