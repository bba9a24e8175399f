/*
 * Reads the bars from a complete grid and gives them to the search both as a rule for neighbours
 * and as the links that form groups.
 */
#include "Generator/Variants/SudokuConsecutive.h"

#include <algorithm>
#include <cstdlib>

namespace tilvaro::SudokuConsecutive {

void DLX::analyzeSudoku(CellView answer) {
    const auto hasBar = [answer](Cell cell, int side) {
        return std::abs(answer[cell.bufferIndex()] - answer[(cell + SideSteps[side]).bufferIndex()]) == 1;
    };
    // A missing bar is a clue too: without one, 4 beside 5 is rejected.
    setPairRule(
        [&](Cell cell, int side, int digit, int other) { return (std::abs(digit - other) == 1) == hasBar(cell, side); },
        hasBar);
}

std::optional<GeneratedPuzzle> DLX::generateIncompleteSudoku(int holes) {
    return GroupCover::generateIncompleteSudoku(std::min(holes, CellCount - 1));
}

} // namespace tilvaro::SudokuConsecutive
