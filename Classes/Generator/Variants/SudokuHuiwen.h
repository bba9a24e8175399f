#pragma once

#include "Generator/Search/StandardCover.h"
#include "Generator/Search/Sudoku.h"

namespace tilvaro::SudokuHuiwen {

/// Standard puzzles, each drawn together with a palindrome line: a chain of eleven cells, a king's move apart, whose
/// mirror-image cells do not see each other. The puzzle does not depend on the line.
class DLX : public StandardCover {
public:
    static constexpr int LineLength = 11;

    using StandardCover::StandardCover;

    /// A random line: 1..11 along it and 0 elsewhere.
    static std::optional<Grid> generateHuiwen();

    /// Extends a line of at least one cell to its full length; false, and no change, when it leads nowhere.
    static bool generateHuiwen(std::vector<Cell>& line);

    /// Up to 55 holes give exactly that many; more give a puzzle that cannot spare a given.
    std::optional<GeneratedPuzzle> generateIncompleteSudoku(int holes);

    /// The line drawn with the last puzzle.
    const Grid& getHuiwenMap() const { return _huiwenMap; }

    static bool fill(Grid& grid, const DigitOrder& order, int from) { return Sudoku::fill(grid, order, from); }
    static bool judge(const Grid& grid, Cell cell, int digit) { return Sudoku::judge(grid, cell, digit); }

private:
    Grid _huiwenMap{};
};

} // namespace tilvaro::SudokuHuiwen
