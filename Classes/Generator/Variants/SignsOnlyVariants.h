#pragma once

#include "Generator/Search/Sudoku.h"
#include "Generator/Variants/RelationCover.h"

// Three greater-than designs whose puzzles have no givens at all. No puzzle type offers them.

namespace tilvaro {

/// Starts from grids filled depth first, with one order of digits for all cells.
class SignsOnlySudoku : public RelationCover {
public:
    /// Also analyses the new grid.
    std::optional<Cells> generateCompleteSudoku() override;

    /// An empty puzzle, whatever the hole count.
    std::optional<GeneratedPuzzle> generateIncompleteSudoku(int /*holes*/) override { return generateWithoutGivens(); }

    /// Analyses a complete grid and tells whether its signs alone settle it.
    bool checkSudoku(CellView grid);

    // The spelling of this name is part of the interface that callers use.
    bool isSudokuOnlyoneAnswer(CellView puzzle) { // NOLINT(bugprone-virtual-near-miss)
        return isSudokuOnlyOneAnswer(puzzle);
    }

    /// The number of completions: 0, 1, or 2 for more.
    int DFSForCheck(CellView puzzle) { return search(puzzle, {}).solutions; }

    /// The digits that the signs leave to a cell beside the digits of a grid.
    DigitSet getProbableNum(Cell cell, CellView grid) const { return candidatesAt(cell) & allowedByRule(grid, cell); }

    /// The grid last made or checked.
    const Cells& getAnswer() const { return _answer; }

    /// Completes the grid, trying the digits of every cell in this order; false, and no change, when it cannot be.
    static bool fill(Grid& grid, const DigitOrder& order);

    /// So many different digits, at most nine, in a random order.
    static std::vector<int> generateOneLine(int length);

    static bool judge(const Grid& grid, Cell cell, int digit) { return Sudoku::judge(grid, cell, digit); }
    static bool check(const Grid& grid, Cell cell, int digit) { return Sudoku::check(grid, cell, digit); }

    static void Output(const Grid& grid);
    void printSudoku(CellView cells) const override { printWithGivens(cells); }

protected:
    using RelationCover::RelationCover;

private:
    Cells _answer;
};

namespace SudokuGT {
/// Signs between all neighbours, but for up to twenty in each direction.
class DLX : public SignsOnlySudoku {
public:
    explicit DLX(const StopFlag& stop = {}) : SignsOnlySudoku(stop) {}

    void analyzeSudoku(CellView answer) override;
};
} // namespace SudokuGT

namespace SudokuInequality {
/// Signs between all neighbours of one box.
class DLX : public SignsOnlySudoku {
public:
    explicit DLX(const StopFlag& stop = {}) : SignsOnlySudoku(stop) {}

    void analyzeSudoku(CellView answer) override;
};
} // namespace SudokuInequality

namespace SudokuGT2 {
/// A few signs anywhere on the board, the cells that they join searched as groups.
class DLX : public RelationCover {
public:
    explicit DLX(const StopFlag& stop = {}) : RelationCover(stop) {}

    /// Marks all 144 pairs.
    void analyzeSudoku(CellView answer) override;

    /// Empties the puzzle and erases `count` of the 72 signs of each direction.
    void makeSudokuIncomplete(Cells& puzzle, int count) override;

    /// Looks for an empty puzzle that twelve signs in each direction settle, whatever the hole count. So few signs
    /// practically never do: expect it to end only with the stop flag.
    std::optional<GeneratedPuzzle> generateIncompleteSudoku(int holes) override;

    /// Groups the cells by the signs as they stand. Long chains are cut, as their fillings would run into millions.
    void generateGTNode();
    bool isInGTNode(Cell cell) const { return isInGroup(cell); }

    /// The number of completions: 0, 1, or 2 for more.
    int dfsForCheck(CellView puzzle) { return search(puzzle, {}).solutions; }
};
} // namespace SudokuGT2

} // namespace tilvaro
