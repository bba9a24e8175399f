#pragma once

#include "Core/Grid/Grid.h"

#include <span>
#include <vector>

namespace tilvaro {

/// The cells of any board in buffer order: cell (x, y) of a square of side n is element n * x + y, and overlapping
/// grids follow one another. 0 is an empty cell, 1..9 a digit, and a negative value marks a place that is no cell.
using Cells = std::vector<int>;
using CellView = std::span<const int>;

/// A digit 1..9 in a cell, which is an index into `Cells`.
struct Placement {
    int cell = 0;
    int digit = 0;
};

struct GeneratedPuzzle {
    Cells puzzle;
    Cells answer;
};

Cells toCells(const Grid& grid);

/// The first 81 of `cells`.
Grid toGrid(CellView cells);

/// How many cells hold a digit.
int countGivens(CellView cells);

} // namespace tilvaro
