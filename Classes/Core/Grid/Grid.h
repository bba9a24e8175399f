#pragma once

#include "Core/Grid/Cell.h"
#include "Core/Grid/NineSet.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tilvaro {

/// One value for each cell of a 9x9 grid, indexed [x][y].
template <class Value>
using GridOf = std::array<std::array<Value, GridSize>, GridSize>;

/// The digits of a puzzle; 0 is an empty cell.
using Grid = GridOf<int>;

/// An open cell: entry 0 counts its candidates, and entry d is 1 when d is one of them.
/// A solved cell: entry 0 is 0 and entry 1 is its digit.
using CellCandidates = std::array<int, GridSize + 1>;

/// The form in which candidates travel between the board, the solver and the hints.
using CandidateGrid = GridOf<CellCandidates>;

template <class Value>
constexpr Value& at(GridOf<Value>& grid, Cell cell) {
    return grid[cell.x][cell.y];
}

template <class Value>
constexpr const Value& at(const GridOf<Value>& grid, Cell cell) {
    return grid[cell.x][cell.y];
}

/// The candidates of an open cell; none for a solved one.
constexpr DigitSet candidatesOf(const CellCandidates& cell) {
    DigitSet digits;
    for (int digit = 1; cell[0] > 0 && digit <= GridSize; ++digit)
        if (cell[digit] == 1)
            digits.insert(digit);
    return digits;
}

/// The digit of a solved cell; 0 for an open one.
constexpr int digitOf(const CellCandidates& cell) {
    return cell[0] == 0 ? cell[1] : 0;
}

constexpr CellCandidates openCell(DigitSet digits) {
    CellCandidates cell{digits.size()};
    for (const int digit : digits)
        cell[digit] = 1;
    return cell;
}

constexpr CellCandidates solvedCell(int digit) {
    return {0, digit};
}

/// How many cells hold a digit.
int countFilled(const Grid& grid);

/// Reads 81 characters in buffer order, with '0' or '.' for an empty cell. Any other text gives nothing.
std::optional<Grid> parseGrid(std::string_view text);

/// The 81 digits in buffer order, with '0' for an empty cell.
std::string toString(const Grid& grid);

} // namespace tilvaro
