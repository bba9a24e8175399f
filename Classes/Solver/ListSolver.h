#pragma once

#include "Core/Grid/Grid.h"

namespace tilvaro {

/// A small solver by singles for watching at work. It keeps nothing but the digits left to each cell.
class ListSolver {
public:
    /// A cell with one digit left is fixed.
    using CellLists = GridOf<DigitSet>;

    /// Starts afresh from `grid` and places singles until there are none, printing each pass. The outcome is in
    /// `cellLists`; the result is always false.
    bool getSudokuAnswer(const Grid& grid);

    const CellLists& cellLists() const { return _cellLists; }

    /// Takes each fixed digit from the cells that see it, until that fixes no further cell.
    static void excludeNumber(CellLists& lists);

    /// Fix the hidden singles of the rows, the columns or the boxes, and return whether there were any.
    static bool rowExcludeNumber(CellLists& lists);
    static bool colExcludeNumber(CellLists& lists);
    static bool cellExcludeNumber(CellLists& lists);

    /// Returns whether the digit was there.
    static bool removeElemFromList(DigitSet& list, int digit);

    /// How many cells are fixed.
    static int getSudokuElemCount(const CellLists& lists);

    /// Writes the fixed digits to standard output, with 0 for an open cell.
    static void printCurSudoku(const CellLists& lists);

private:
    CellLists _cellLists{};
};

} // namespace tilvaro
