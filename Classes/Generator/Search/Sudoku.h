#pragma once

#include "Generator/Search/Digging.h"

#include <optional>

namespace tilvaro {

/// Plain depth-first search under the standard rules, cell by cell in buffer order. Its random fill is where standard
/// and killer puzzles start.
class Sudoku {
public:
    /// A random complete grid.
    static Grid generateCompleteSudoku();

    /// Fills the cells from buffer index `from` on, which must be empty: the first in the given order of digits, each
    /// later one in a fresh random order. False, and no change, when the cells before admit no completion.
    static bool fill(Grid& grid, const DigitOrder& order, int from);

    /// Whether the digit may stand in the cell as far as the cells before it show.
    static bool judge(const Grid& grid, Cell cell, int digit);

    /// Whether the digit is absent from the cell's row, column and box, the cell itself included.
    static bool check(const Grid& grid, Cell cell, int digit);

    static DigitOrder generateOneLine() { return randomDigits(); }

    /// A puzzle with exactly so many holes and one answer. It tries for ever if there is none.
    Grid generateIncompleteSudoku(int holes);

    /// The answer of the last puzzle made.
    const Grid& getAnswer() const { return _answer; }

    /// Empties random cells, with no test of uniqueness.
    static void makeSudokuIncomplete(Grid& grid, int holes);

    /// The givens are not tested against each other.
    static bool isSudokuOnlyoneAnswer(const Grid& puzzle) { return DFSForCheck(puzzle) == 1; }

    /// The number of completions: 0, 1, or 2 for more.
    static int DFSForCheck(Grid puzzle);

    /// Leaves the first completion, in ascending order of digits, in the grid; false when there is none.
    static bool DFSForGetResult(Grid& grid);

    /// The first answer that the exact cover finds; nothing also when givens clash.
    static std::optional<Grid> getSudokuAnswer(const Grid& puzzle);

    /// Writes the grid to standard output, with gaps between its boxes.
    static void Output(const Grid& grid);

    /// Writes the grid to standard output as nine lines of nine digits.
    static void print_answer(const Grid& grid);

private:
    Grid _answer{};
};

} // namespace tilvaro
