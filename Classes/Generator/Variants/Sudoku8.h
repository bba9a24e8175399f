#pragma once

#include "Generator/Search/ClueCover.h"

namespace tilvaro::Sudoku8 {

/// A 9x9 grid with one cell of each row, column and box masked out. The open cells take the digits 1..9, so every
/// unit lacks one digit, and not necessarily the same. Masked cells are 0 in puzzles and answers.
class DLX : public ClueCover {
public:
    /// The digits that a masked cell's row, column and box lack.
    using NumGroup = std::array<int, 3>;

    /// Draws a mask.
    explicit DLX(const StopFlag& stop = {});

    /// Draws another mask. Any mask is any other with its lines reordered, so none digs better than the next.
    void generateMask();

    /// 1 at the masked cells.
    const Cells& getMaskMap() const { return _mask; }

    /// All 729 ways to fill a masked cell's place, in ascending order.
    static std::vector<NumGroup> generateNumGroups();

    std::optional<Cells> generateCompleteSudoku() override;

    std::optional<GeneratedPuzzle> generateSudokuEasy();
    std::optional<GeneratedPuzzle> generateSudokuMedium();
    std::optional<GeneratedPuzzle> generateSudokuHard();
    std::optional<GeneratedPuzzle> generateSudokuExpert();

    /// With more holes than chance allows, the puzzle is minimal instead.
    std::optional<GeneratedPuzzle> generateIncompleteSudoku(int holes);

    /// The first answer keeps to the mask; a counted search treats the puzzle as a standard one.
    SudokuAnswer getSudokuAnswer(CellView puzzle, AnswerSearch kind = AnswerSearch::Counted) override;

    /// Fills the open, empty cells from buffer index `from` on at random; false when they cannot be filled.
    bool dfsForGenerate(Cells& grid, int from) const;

    /// Whether the digit is absent from the cell's row, column and box.
    static bool checkSudoku(CellView grid, int cell, int digit);

    static int getSudokuElemCount(CellView grid) { return countGivens(grid); }
    static void pinrtSudokuElemCount(CellView grid);

protected:
    DLX(Cells mask, const StopFlag& stop);

    Found search(CellView puzzle, const Query& query) override;
    void addOpenCells(CellView puzzle, const Query& query) override;

private:
    void addUnioRow(int cell);
    void addUnionRowHead(int cell);
    void addUnionRow(Placement lacking);
    std::optional<GeneratedPuzzle> digAndThin(int holes, int furtherHoles);

    Cells _mask;
};

} // namespace tilvaro::Sudoku8

namespace tilvaro {

/// The same rule with one fixed mask.
class Sudoku8DFS : public Sudoku8::DLX {
public:
    explicit Sudoku8DFS(const StopFlag& stop = {});

    /// The answers of a puzzle: 0, 1, or 2 for several.
    int dfsForCheck(CellView puzzle) { return search(puzzle, {}).solutions; }

    /// Chooses among all 81 cells, so a hole may fall on a masked one.
    void makeSudokuIncomplete(Cells& cells, int holes) override;

    /// Digs `holes` at random, then makes the puzzle minimal.
    std::optional<GeneratedPuzzle> generateIncompleteSudoku(int holes);
};

} // namespace tilvaro
