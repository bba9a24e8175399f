#pragma once

#include "Core/Grid/CellSet.h"
#include "Core/Grid/Grid.h"

#include <array>

namespace tilvaro {

/// The kind of a unit. A row is the cells that share y, a column those that share x.
enum class SUDOKU_AREA : int { None = 0, Row = 1, Column = 2, Box = 3 };

/// Columns for rows, and rows for columns.
constexpr SUDOKU_AREA crossing(SUDOKU_AREA lines) {
    return lines == SUDOKU_AREA::Row ? SUDOKU_AREA::Column : SUDOKU_AREA::Row;
}

constexpr int UnitCount = 3 * GridSize;

/// A row, column or box of a 9x9 grid. A position in it is x in a row, y in a column, the box position in a box.
struct Unit {
    SUDOKU_AREA area = SUDOKU_AREA::Row;
    int index = 0;

    static constexpr Unit row(int y) { return {SUDOKU_AREA::Row, y}; }
    static constexpr Unit column(int x) { return {SUDOKU_AREA::Column, x}; }
    static constexpr Unit box(int box) { return {SUDOKU_AREA::Box, box}; }

    /// The unit of that kind in which `cell` lies.
    static constexpr Unit through(Cell cell, SUDOKU_AREA area) {
        return {area, area == SUDOKU_AREA::Row ? cell.y : area == SUDOKU_AREA::Column ? cell.x : cell.box()};
    }

    /// 0..8 for the rows, 9..17 for the columns, 18..26 for the boxes.
    constexpr int id() const { return GridSize * (static_cast<int>(area) - 1) + index; }

    constexpr Cell cell(int position) const {
        return area == SUDOKU_AREA::Row      ? Cell{position, index}
               : area == SUDOKU_AREA::Column ? Cell{index, position}
                                             : Cell::inBox(index, position);
    }

    constexpr int positionOf(Cell cell) const {
        return area == SUDOKU_AREA::Row ? cell.x : area == SUDOKU_AREA::Column ? cell.y : cell.boxPosition();
    }

    constexpr bool contains(Cell cell) const { return through(cell, area).index == index; }

    constexpr CellSet cells() const;
    constexpr CellSet cells(PositionSet positions) const {
        CellSet set;
        for (const int position : positions)
            set.insert(cell(position));
        return set;
    }

    friend constexpr bool operator==(Unit, Unit) = default;
};

/// The 27 units in the order of their ids.
inline constexpr auto AllUnits = [] {
    std::array<Unit, UnitCount> units;
    for (int id = 0; id < UnitCount; ++id)
        units[id] = {static_cast<SUDOKU_AREA>(1 + id / GridSize), id % GridSize};
    return units;
}();

/// The row, the column and the box of a cell.
constexpr std::array<Unit, 3> unitsOf(Cell cell) {
    return {Unit::row(cell.y), Unit::column(cell.x), Unit::box(cell.box())};
}

namespace detail {

inline constexpr auto UnitCells = [] {
    std::array<CellSet, UnitCount> cells;
    for (const Unit unit : AllUnits)
        cells[unit.id()] = unit.cells(PositionSet::all());
    return cells;
}();

inline constexpr auto Peers = [] {
    GridOf<CellSet> peers;
    for (const Cell cell : AllCells)
        for (const Unit unit : unitsOf(cell))
            at(peers, cell) |= UnitCells[unit.id()].without(cell);
    return peers;
}();

} // namespace detail

constexpr CellSet Unit::cells() const {
    return detail::UnitCells[id()];
}

/// The 20 cells that `cell` sees.
constexpr CellSet peersOf(Cell cell) {
    return at(detail::Peers, cell);
}

/// The cells that see every one of `cells`, and so are none of them.
constexpr CellSet commonPeersOf(CellSet cells) {
    CellSet common = CellSet::all();
    for (const Cell cell : cells)
        common &= peersOf(cell);
    return common;
}

/// Whether every row, column and box holds each digit once.
constexpr bool isSolved(const Grid& grid) {
    for (const Unit unit : AllUnits) {
        DigitSet digits;
        for (int position = 0; position < GridSize; ++position)
            if (const int digit = at(grid, unit.cell(position)); digit != 0)
                digits.insert(digit);
        if (digits != DigitSet::all())
            return false;
    }
    return true;
}

} // namespace tilvaro
