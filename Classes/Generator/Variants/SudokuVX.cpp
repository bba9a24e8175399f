/*
 * Reads the finished answer and demands its sum of every neighbouring pair that adds up to 5 or 10
 * there; a pair such as 4 and 7 is left free.
 */
#include "Generator/Variants/SudokuVX.h"

namespace tilvaro::SudokuVX {

namespace {
constexpr int V = 5;
constexpr int X = 10;
} // namespace

void DLX::analyzeSudoku(CellView answer) {
    const auto sumAt = [answer](Cell cell, int side) {
        return answer[cell.bufferIndex()] + answer[(cell + SideSteps[side]).bufferIndex()];
    };
    const auto isMarked = [&](Cell cell, int side) { return sumAt(cell, side) == V || sumAt(cell, side) == X; };
    setPairRule([&](Cell cell, int side, int digit,
                    int other) { return !isMarked(cell, side) || digit + other == sumAt(cell, side); },
                isMarked);
}

} // namespace tilvaro::SudokuVX
