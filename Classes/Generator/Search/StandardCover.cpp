#include "Generator/Search/StandardCover.h"

#include "Generator/Search/Sudoku.h"

#include <iostream>

namespace tilvaro {

StandardCover::StandardCover(StopFlag stop) : GridCover(CellCount, standardUnits(), std::move(stop)) {}

SudokuAnswer StandardCover::getSudokuAnswer(CellView puzzle, AnswerSearch kind) {
    random19();
    return GridCover::getSudokuAnswer(puzzle, kind);
}

std::optional<Cells> StandardCover::generateCompleteSudoku() {
    if (isStopped())
        return std::nullopt;
    return toCells(Sudoku::generateCompleteSudoku());
}

void StandardCover::printSudoku(CellView cells) const {
    GridCover::printSudoku(cells);
    std::cout << "number count:" << countGivens(cells) << "\n\n";
}

GridCover::Found StandardCover::search(CellView puzzle, const Query& query) {
    Found found;
    found.solutions = _bands.count(puzzle, {query.solutions, _digitOrder, query.preferred, query.banned});
    if (found.solutions > 0)
        found.last = _bands.solution();
    return found;
}

} // namespace tilvaro
