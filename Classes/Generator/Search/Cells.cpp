/*
 * Copies between `Grid` and the flat buffer, both ways through `Cell::bufferIndex`, so a round
 * trip keeps each digit in place; empty cells and negative marks are not givens.
 */
#include "Generator/Search/Cells.h"

#include <algorithm>

namespace tilvaro {

Cells toCells(const Grid& grid) {
    Cells cells(CellCount);
    for (const Cell cell : AllCells)
        cells[cell.bufferIndex()] = at(grid, cell);
    return cells;
}

Grid toGrid(CellView cells) {
    Grid grid;
    for (const Cell cell : AllCells)
        at(grid, cell) = cells[cell.bufferIndex()];
    return grid;
}

int countGivens(CellView cells) {
    return static_cast<int>(std::ranges::count_if(cells, [](int value) { return value > 0; }));
}

} // namespace tilvaro
