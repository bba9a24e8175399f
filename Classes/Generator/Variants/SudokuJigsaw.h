#pragma once

#include "Generator/Search/GridCover.h"

namespace tilvaro::SudokuJigsaw {

/// Nine irregular regions in place of the boxes. An object draws its regions and one complete grid for them when it is
/// made; all its puzzles share both.
class DLX : public GridCover {
public:
    explicit DLX(StopFlag stop = {});

    /// The region number 1..9 of each cell.
    const Cells& getCells() const { return _regions; }

    /// The same grid at every call.
    std::optional<Cells> generateCompleteSudoku() override;

    /// Up to 55 holes give exactly that many; more give a puzzle that cannot spare a given.
    std::optional<GeneratedPuzzle> generateIncompleteSudoku(int holes);

private:
    void drawRegions();

    Cells _regions;
    Cells _completeGrid;
};

} // namespace tilvaro::SudokuJigsaw
