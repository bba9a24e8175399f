/*
 * Finds where two digits of a complete grid could trade places, and tells digging which cells to
 * leave alone because of that. parseSudokuRect runs first, on the complete grid; isRemoveNumPass
 * then combines its result with the current state of the puzzle.
 */
#include "Generator/Variants/SwapRectangles.h"

#include <algorithm>

namespace tilvaro::SudokuStandard {

namespace {

// Expects the digit to be in the box; the last position is returned without a look.
Cell placeInBox(const Grid& complete, int box, int digit) {
    int position = 0;
    while (position < GridSize - 1 && at(complete, Cell::inBox(box, position)) != digit)
        ++position;
    return Cell::inBox(box, position);
}

// Two boxes in line hold the whole rectangle, so the swap leaves rows, columns and boxes valid.
bool areInLine(int box, int otherBox) {
    return box / BoxSize == otherBox / BoxSize || box % BoxSize == otherBox % BoxSize;
}

} // namespace

SwapRectangles parseSudokuRect(const Grid& complete) {
    SwapRectangles found;
    const auto consider = [&](Cell a, Cell b) {
        const SwapRectangles::Corners corners{a, b, Cell{a.x, b.y}, Cell{b.x, a.y}};
        const int partner = at(complete, corners[2]);
        // Records a rectangle from its lower digit only: one of 3 and 7 is taken at 3 and refused
        // at 7.
        if (partner != at(complete, corners[3]) || partner <= at(complete, a))
            return;
        found.rectangles.push_back(corners);
        for (const Cell corner : corners)
            ++at(found.marks, corner);
    };
    for (const int digit : DigitSet::all())
        for (int box = 0; box < GridSize; ++box)
            for (int other = box + 1; other < GridSize; ++other)
                if (areInLine(box, other))
                    consider(placeInBox(complete, box, digit), placeInBox(complete, other, digit));
    return found;
}

bool isRemoveNumPass(const Grid& puzzle, Cell cell, const SwapRectangles& found) {
    const auto hangsOnCell = [&](const SwapRectangles::Corners& corners) {
        const auto givens = std::ranges::count_if(corners, [&](Cell corner) { return at(puzzle, corner) != 0; });
        return givens <= 1 && std::ranges::count(corners, cell) > 0;
    };
    return at(found.marks, cell) > 1 || std::ranges::any_of(found.rectangles, hangsOnCell);
}

} // namespace tilvaro::SudokuStandard
