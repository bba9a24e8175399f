#pragma once

#include "SudokuUI/Game/ISudokuGame.h"

#include <array>

namespace tilvaro {

struct SharedPuzzle;

/// How a look arranges the screen of a game on the modern game page.
struct GameArrangement {
    /// The shares of the free height below keypad, toolbar, board and info bar.
    std::array<float, 4> gapsBelow;
    /// Whether the toolbar lies over the board, whose page reaches down towards it.
    bool toolbarOverBoard = false;
    /// Whether the mode text of a training game tells its technique, rather than what the difficulty asks.
    bool trainingOnModeText = false;
};

/// The controller of the modern game page, which hosts the modern and the paper looks: the four parts stacked with
/// the look's shares of the free height, and the info bar's buttons, which open the look's windows. The paper look
/// derives from it only to give its own arrangement.
class ISudokuGameModern : public ISudokuGame {
public:
    static constexpr GameArrangement ModernArrangement{.gapsBelow = {0.3809F, 0.1904F, 0.1904F, 0.0476F}};

    ISudokuGameModern() : ISudokuGameModern(ModernArrangement) {}
    explicit ISudokuGameModern(const GameArrangement& arrangement) : _arrangement(arrangement) {}

    /// A training game starts by explaining its technique.
    void onLoadSudokuCompleted() override;

    void onDrawingBoard();
    void onShare();
    void onRestart();
    /// The technique of a training game.
    void onSkillInfo();
    /// What the difficulty asks, or in training the technique where the look says so.
    void onDifficulty();

protected:
    void onCreateSudokuLayerCompleted() override;

private:
    SharedPuzzle getSharedPuzzle() const;

    GameArrangement _arrangement;
};

} // namespace tilvaro
