/*
 * Solves by singles on nothing but a set of digits per cell, where a set of one stands for a
 * placed digit. `getSudokuAnswer` alternates two moves: `excludeNumber` clears fixed digits from
 * the cells that see them, and the three hidden single passes fix further cells. It stops after a
 * round in which no pass fixed anything.
 */
#include "Solver/ListSolver.h"

#include "Core/Grid/Unit.h"

#include <algorithm>
#include <iostream>

namespace tilvaro {
namespace {

bool isFixed(DigitSet list) {
    return list.size() == 1;
}

// Expects lists that `excludeNumber` has already cleared. Otherwise an open cell that still lists
// a digit fixed elsewhere in the unit could be taken for its only place.
bool fixHiddenSingles(ListSolver::CellLists& lists, SUDOKU_AREA area) {
    bool fixed = false;
    for (Unit unit{area, 0}; unit.index < GridSize; ++unit.index) {
        std::array<PositionSet, GridSize + 1> places;
        // Fixed cells are left out, since their digit would count as a new single on each call and
        // the loop in `getSudokuAnswer` would not end.
        for (const int position : PositionSet::all())
            if (const DigitSet list = at(lists, unit.cell(position)); !isFixed(list))
                for (const int digit : list)
                    places[digit].insert(position);
        for (const int digit : DigitSet::all()) {
            if (places[digit].size() == 1) {
                at(lists, unit.cell(places[digit].first())) = {digit};
                fixed = true;
            }
        }
    }
    return fixed;
}

} // namespace

bool ListSolver::getSudokuAnswer(const Grid& grid) {
    for (const Cell cell : AllCells)
        at(_cellLists, cell) = at(grid, cell) != 0 ? DigitSet{at(grid, cell)} : DigitSet::all();
    excludeNumber(_cellLists);

    for (bool placed = true; placed;) {
        printCurSudoku(_cellLists);
        placed = false;
        for (const auto fixSingles : {rowExcludeNumber, colExcludeNumber, cellExcludeNumber}) {
            if (fixSingles(_cellLists)) {
                // Clears at once, so that the next kind of unit in the same round sees the new
                // digits.
                excludeNumber(_cellLists);
                placed = true;
            }
        }
    }
    return false;
}

void ListSolver::excludeNumber(CellLists& lists) {
    // Sweeps again whenever a cell became fixed, as the sweep may already have passed it: {4, 7}
    // next to a fixed 4 becomes {7}, which its own peers must lose too. The `|=` does not
    // short-circuit, so each removal runs even when the flag is already set.
    for (bool fixedAnother = true; fixedAnother;) {
        fixedAnother = false;
        for (const Cell cell : AllCells)
            if (const DigitSet own = at(lists, cell); isFixed(own))
                for (const Cell peer : peersOf(cell))
                    fixedAnother |= removeElemFromList(at(lists, peer), own.first()) && isFixed(at(lists, peer));
    }
}

bool ListSolver::rowExcludeNumber(CellLists& lists) {
    return fixHiddenSingles(lists, SUDOKU_AREA::Row);
}

bool ListSolver::colExcludeNumber(CellLists& lists) {
    return fixHiddenSingles(lists, SUDOKU_AREA::Column);
}

bool ListSolver::cellExcludeNumber(CellLists& lists) {
    return fixHiddenSingles(lists, SUDOKU_AREA::Box);
}

bool ListSolver::removeElemFromList(DigitSet& list, int digit) {
    const bool held = list.contains(digit);
    list.erase(digit);
    return held;
}

int ListSolver::getSudokuElemCount(const CellLists& lists) {
    return static_cast<int>(std::ranges::count_if(AllCells, [&](Cell cell) { return isFixed(at(lists, cell)); }));
}

void ListSolver::printCurSudoku(const CellLists& lists) {
    for (const auto& column : lists) {
        for (const DigitSet list : column)
            if (!list.empty())
                std::cout << (isFixed(list) ? list.first() : 0) << ' ';
        std::cout << '\n';
    }
    std::cout << '\n';
}

} // namespace tilvaro
