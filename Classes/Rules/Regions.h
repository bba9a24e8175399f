#pragma once

#include "Core/Grid/Grid.h"
#include "Core/Names.h"

#include <array>
#include <vector>

namespace tilvaro {

/// Cells in which no digit may repeat: a row, a column, a box, a diagonal, a cage...
using Region = std::vector<Cell>;

/// The rows and columns of a 9x9 grid: region 2i is row y = i, region 2i + 1 is column x = i.
std::vector<Region> lineRegions();

/// The nine boxes, row by row from the bottom left.
std::vector<Region> boxRegions();

/// The regions that a variant adds to the rows, columns and boxes; none for the types not listed.
///   X        0 the diagonal x = y, 1 the other diagonal
///   Window   0 lower left, 1 lower right, 2 upper left, 3 upper right
///   Percent  0 the diagonal x = y, 1 the lower right window, 2 the upper left window
///   Pyramid  0 bottom, 1 left, 2 top, 3 right
///   XBend    0 bottom, 1 left, 2 top, 3 right
/// A window lists its cells row by row from the bottom; every other region in order of x, then y.
std::vector<Region> extraRegions(SudokuType type);

/// The regions of a map that gives each cell a number: region k holds the cells numbered k + 1, in order of x, then
/// y. The list ends before the first number that no cell has.
std::vector<Region> numberedRegions(const Grid& numbers);

/// A colour 1..4 for each cell of `regions`, such that two regions that share an edge differ; 0 for other cells. The
/// regions must not overlap. The same regions always get the same colours, the first region colour 1.
Grid colorRegions(const std::vector<Region>& regions);

/// The step from a cell to another.
struct Step {
    int dx = 0;
    int dy = 0;
};

constexpr Cell operator+(Cell cell, Step step) {
    return {cell.x + step.dx, cell.y + step.dy};
}

/// Above, below, left, right. `side ^ 1` is the opposite side.
inline constexpr std::array<Step, 4> SideSteps{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

inline constexpr std::array<Step, 8> KnightSteps{
    {{-1, 2}, {1, 2}, {-1, -2}, {1, -2}, {-2, 1}, {-2, -1}, {2, 1}, {2, -1}}};

} // namespace tilvaro
