#pragma once

#include <array>
#include <compare>

namespace tilvaro {

constexpr int GridSize = 9;
constexpr int BoxSize = 3;
constexpr int CellCount = GridSize * GridSize;

/// A place on a board: x is the column from the left, y the row from the bottom.
///
/// The cells of a 9x9 grid are numbered in two ways:
///
///     index(): row by row        bufferIndex(): as a Grid lies in memory and in text
///     y                          y
///     1 |  9 10 11 ..            1 |  1 10 19 ..
///     0 |  0  1  2 ..            0 |  0  9 18 ..
///       +----------- x             +----------- x
///
/// Boxes, and the positions inside a box, count row by row from the bottom left.
struct Cell {
    int x = 0;
    int y = 0;

    static constexpr Cell fromIndex(int index) { return {index % GridSize, index / GridSize}; }
    static constexpr Cell fromBufferIndex(int index) { return {index / GridSize, index % GridSize}; }
    static constexpr Cell inBox(int box, int position) {
        return {BoxSize * (box % BoxSize) + position % BoxSize, BoxSize * (box / BoxSize) + position / BoxSize};
    }

    constexpr int index() const { return x + GridSize * y; }
    constexpr int bufferIndex() const { return GridSize * x + y; }
    constexpr int box() const { return BoxSize * (y / BoxSize) + x / BoxSize; }
    constexpr int boxPosition() const { return x % BoxSize + BoxSize * (y % BoxSize); }
    constexpr bool isOnGrid() const { return x >= 0 && x < GridSize && y >= 0 && y < GridSize; }

    /// Whether `other` is a different cell of the same row, column or box.
    constexpr bool sees(Cell other) const {
        return *this != other && (x == other.x || y == other.y || box() == other.box());
    }

    friend constexpr auto operator<=>(const Cell&, const Cell&) = default;
};

/// The 81 cells in buffer order: x outer, y inner.
inline constexpr auto AllCells = [] {
    std::array<Cell, CellCount> cells;
    for (int i = 0; i < CellCount; ++i)
        cells[i] = Cell::fromBufferIndex(i);
    return cells;
}();

/// The 81 cells in index order: y outer, x inner.
inline constexpr auto AllCellsByRow = [] {
    std::array<Cell, CellCount> cells;
    for (int i = 0; i < CellCount; ++i)
        cells[i] = Cell::fromIndex(i);
    return cells;
}();

} // namespace tilvaro
