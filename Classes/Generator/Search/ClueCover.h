#pragma once

#include "Generator/Search/GridCover.h"

namespace tilvaro {

/// A standard grid with further clues that are read off its answer: marks, bars, signs, cages. The tests of
/// uniqueness apply the clues; complete grids and `getSudokuAnswer` know the standard rules only.
class ClueCover : public GridCover {
public:
    SudokuAnswer getSudokuAnswer(CellView puzzle, AnswerSearch kind = AnswerSearch::Counted) override {
        return _plain.getSudokuAnswer(puzzle, kind);
    }

    std::optional<Cells> generateCompleteSudoku() override { return _plain.generateCompleteSudoku(); }

    /// Ends with an empty line.
    void printSudoku(CellView cells) const override;

protected:
    explicit ClueCover(const StopFlag& stop);

    /// Writes the cells and, below them, the number of givens.
    void printWithGivens(CellView cells) const;

private:
    GridCover _plain;
};

} // namespace tilvaro
