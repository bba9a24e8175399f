#pragma once

#include "SudokuUI/Game/ISudokuGame.h"

namespace tilvaro {

struct SharedPuzzle;

/// The controller of the paper look: its layout, in which the info bar lies on the board, and what the info bar's
/// buttons and its mode text open.
class IXSudokuGame : public ISudokuGame {
public:
    /// The shares of the free height below keypad, toolbar, board and info bar.
    static constexpr std::array<float, 4> GapsBelow{0.4259F, 0.2154F, 0.2154F, 0};

    static IXSudokuGame* create() { return engine::create<IXSudokuGame>(); }

    /// A training game starts by explaining its technique.
    void onLoadSudokuCompleted() override;

    void onDrawingBoard();
    void onShare();
    void onRestart();
    /// The technique of a training game.
    void onSkillInfo();
    /// The technique again in training; elsewhere what the difficulty asks.
    void onDifficulty();

protected:
    void onCreateSudokuLayerCompleted() override;

private:
    SharedPuzzle getSharedPuzzle() const;
};

} // namespace tilvaro
