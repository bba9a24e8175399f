#pragma once

#include "SudokuUI/Game/ISudokuGame.h"

namespace tilvaro {

struct SharedPuzzle;

/// The controller of the modern look: its layout, and what the info bar's buttons open.
class ISudokuGameModern : public ISudokuGame {
public:
    /// A training game starts by explaining its technique.
    void onLoadSudokuCompleted() override;

protected:
    void onCreateSudokuLayerCompleted() override;

private:
    SharedPuzzle getSharedPuzzle() const;

    void onDrawingBoard();
    void onShare();
    void onRestart();
    void onSkillInfo();
    void onDifficulty();
};

} // namespace tilvaro
