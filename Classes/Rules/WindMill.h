#pragma once

#include "Rules/Regions.h"

#include <array>
#include <vector>

/// The windmill board: 4 x 4 blocks of 3 x 3 cells, with one block of each row and column left out.
namespace tilvaro::windmill {

constexpr int Size = 12;
constexpr int BoxCount = 12;
constexpr int CellCount = BoxCount * GridSize;

/// What a windmill grid holds where there is no cell.
constexpr int Hole = -1;

/// Indexed [x][y].
using Grid = std::array<std::array<int, Size>, Size>;

/// The number 1..12 of the box at a place, or `Hole` where there is no cell.
constexpr int boxAt(Cell cell) {
    constexpr int Blocks = Size / BoxSize;
    constexpr std::array<std::array<int, Blocks>, Blocks> BoxesFromTop{{
        {10, 11, Hole, 12},
        {Hole, 7, 8, 9},
        {4, 5, 6, Hole},
        {1, Hole, 2, 3},
    }};
    if (cell.x < 0 || cell.x >= Size || cell.y < 0 || cell.y >= Size)
        return Hole;
    return BoxesFromTop[Blocks - 1 - cell.y / BoxSize][cell.x / BoxSize];
}

/// The 108 cells in order of x, then y.
inline constexpr auto AllCells = [] {
    std::array<Cell, CellCount> cells;
    int count = 0;
    for (int x = 0; x < Size; ++x)
        for (int y = 0; y < Size; ++y)
            if (boxAt({x, y}) != Hole)
                cells[count++] = {x, y};
    return cells;
}();

/// The twelve columns, then the twelve rows, then the twelve boxes.
inline std::vector<Region> units() {
    std::vector<Region> regions(Size + Size + BoxCount);
    for (const Cell cell : AllCells)
        for (const int unit : {cell.x, Size + cell.y, Size + Size + boxAt(cell) - 1})
            regions[unit].push_back(cell);
    return regions;
}

} // namespace tilvaro::windmill
