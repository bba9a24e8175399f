#pragma once

#include "Core/Grid/Grid.h"

#include <vector>

namespace tilvaro::SudokuStandard {

/// The rectangles of a complete grid on whose corners two digits could change places. A puzzle needs a given on each.
struct SwapRectangles {
    using Corners = std::array<Cell, 4>; ///< the two of the lower digit first

    std::vector<Corners> rectangles;
    Grid marks{}; ///< how many rectangles have each cell as a corner
};

SwapRectangles parseSudokuRect(const Grid& complete);

/// Whether digging should pass a cell over: it is a corner of several rectangles, or of one that has three empty.
bool isRemoveNumPass(const Grid& puzzle, Cell cell, const SwapRectangles& found);

} // namespace tilvaro::SudokuStandard
