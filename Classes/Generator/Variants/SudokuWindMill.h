#pragma once

#include "Generator/Search/GridCover.h"

namespace tilvaro::SudokuWindMill {

/// Where a cell stands in the numbering of the windmill board.
struct Coordinate {
    int row = 0;
    int column = 0;
    int box = 0;    ///< 0..11
    int number = 0; ///< 0..107, in buffer order without the holes
};

/// The windmill: twelve boxes on a 12x12 board. Its grids hold -1 at the 36 places that are no cell.
class DLX : public GridCover {
public:
    explicit DLX(StopFlag stop = {});

    /// Nothing for a hole.
    static std::optional<Coordinate> index2Coordinate(Cell cell);

    static int getElemCount(CellView cells) { return countGivens(cells); }

    /// A puzzle with at most so many holes; from 71 on, one that cannot spare a given.
    std::optional<GeneratedPuzzle> generateIncompleteSudoku(int holes);

    /// Empties at most so many cells: a few less when the last draws fall on places that are no cell.
    void makeSudokuIncomplete(Cells& cells, int holes) override;

    void printSudoku(CellView cells) const override;

protected:
    Cells seed() override;
};

} // namespace tilvaro::SudokuWindMill
