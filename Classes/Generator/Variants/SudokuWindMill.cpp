/*
 * Fits the windmill to the cover search through a square buffer in which places that are no cell
 * hold windmill::Hole. The seed lays down that pattern and fills one box at random, and digging
 * must leave the pattern alone. Large requests end with thinning under a time limit.
 */
#include "Generator/Variants/SudokuWindMill.h"

#include "Generator/Search/DebugOutput.h"
#include "Generator/Search/Digging.h"
#include "Rules/WindMill.h"

#include <algorithm>
#include <iostream>

namespace tilvaro::SudokuWindMill {

namespace {

constexpr int Places = windmill::Size * windmill::Size;
constexpr int MaxRandomHoles = 71;
constexpr double ThinningSeconds = 8;

// Runs down a column before moving to the next: on the board of side 12, x 2 and y 3 give place
// 27.
constexpr int placeOf(Cell cell) {
    return windmill::Size * cell.x + cell.y;
}

} // namespace

DLX::DLX(StopFlag stop) : GridCover(Places, unitsOf(windmill::units(), windmill::Size), std::move(stop)) {}

std::optional<Coordinate> DLX::index2Coordinate(Cell cell) {
    const auto* found = std::ranges::find(windmill::AllCells, cell);
    if (found == windmill::AllCells.end())
        return std::nullopt;
    return Coordinate{cell.y, cell.x, windmill::boxAt(cell) - 1, static_cast<int>(found - windmill::AllCells.begin())};
}

Cells DLX::seed() {
    Cells board(Places, windmill::Hole);
    for (const Cell cell : windmill::AllCells)
        board[placeOf(cell)] = 0;
    const DigitOrder digits = randomDigits();
    // One box can take the nine digits in any order without breaking a rule, which makes the grids
    // vary.
    for (int position = 0; position < GridSize; ++position)
        board[placeOf(Cell::inBox(0, position))] = digits[position];
    return board;
}

void DLX::makeSudokuIncomplete(Cells& cells, int holes) {
    for (int passed = 0; passed < Places; ++passed) {
        int& value = cells[placeOf({passed % windmill::Size, passed / windmill::Size})];
        // Draws a place with a chance of holes still wanted to places still ahead, so 71 holes
        // start at 71 in 144. Places that are no cell count among those ahead but use up no hole.
        if (value != windmill::Hole && randomBelow(Places - passed) < holes) {
            value = 0;
            --holes;
        }
    }
}

std::optional<GeneratedPuzzle> DLX::generateIncompleteSudoku(int holes) {
    // Started before the digging, whose time therefore comes off the thinning.
    const TimeBudget budget(ThinningSeconds);
    std::optional<GeneratedPuzzle> made = digUntilUnique(std::min(holes, MaxRandomHoles));
    if (made && holes >= MaxRandomHoles)
        thin(made->puzzle, rowByRow(windmill::Size), {.budget = budget});
    return finish(std::move(made));
}

void DLX::printSudoku(CellView cells) const {
    printCells(std::cout, cells, windmill::Size);
    std::cout << '\n';
}

} // namespace tilvaro::SudokuWindMill
