#include "Generator/Search/StandardCover.h"

#include "Generator/Search/Sudoku.h"

#include <iostream>
#include <utility>

namespace tilvaro {

namespace {

/// No real puzzle comes near. A sparse grid with a hidden contradiction does, and the exact cover is better at those.
constexpr int MaxGuesses = 10'000;

} // namespace

StandardCover::StandardCover(StopFlag stop) : GridCover(CellCount, standardUnits(), std::move(stop)) {}

SudokuAnswer StandardCover::getSudokuAnswer(CellView puzzle, AnswerSearch kind) {
    random19();
    return GridCover::getSudokuAnswer(puzzle, kind);
}

std::optional<Cells> StandardCover::generateCompleteSudoku() {
    if (isStopped())
        return std::nullopt;
    _lastGrid = toCells(Sudoku::generateCompleteSudoku());
    return _lastGrid;
}

void StandardCover::printSudoku(CellView cells) const {
    GridCover::printSudoku(cells);
    std::cout << "number count:" << countGivens(cells) << "\n\n";
}

GridCover::Found StandardCover::search(CellView puzzle, const Query& query) {
    Found found;
    found.solutions =
        _bands.count(puzzle, {query.solutions, _digitOrder, query.preferred, query.banned, {}, MaxGuesses});
    if (_bands.gaveUp())
        return GridCover::search(puzzle, query);
    if (found.solutions > 0)
        found.last = _bands.solution();
    return found;
}

/// As the general test, without spelling out the rival answers: thinning is half the time of finding a graded puzzle.
bool StandardCover::isRedundant(Cells& puzzle, int cell) {
    const int digit = std::exchange(puzzle[cell], 0);
    const int rivals = _bands.count(puzzle, {.solutions = 1, .preferred = _lastGrid, .banned = Placement{cell, digit}});
    puzzle[cell] = digit;
    return rivals == 0;
}

} // namespace tilvaro
