#pragma once

#include "Generator/Search/PairSearch.h"
#include "Generator/Search/Sudoku.h"

namespace tilvaro {

/// The standard rules, and a ban on certain digits in cells that stand a certain step apart.
/// `getSudokuAnswer` counts 0 for a puzzle without answer.
class PairRuleSudoku : public GridCover {
public:
    /// A random complete grid.
    std::optional<Cells> generateCompleteSudoku() override;

    /// A puzzle with exactly so many holes; from the variant's threshold on, one that cannot spare a given.
    std::optional<GeneratedPuzzle> generateIncompleteSudoku(int holes);

    /// The answer of the last puzzle made.
    const Cells& getAnswer() const { return _answer; }

    /// The digits that the grid leaves to a cell. A digit in the cell itself counts against it.
    DigitSet getProbableNums(const Grid& grid, Cell cell) const;

    /// Whether no two givens break a rule.
    bool checkSudoku(const Grid& grid) const;

    /// A random completion of the puzzle.
    std::optional<Cells> generateSudoku(CellView puzzle);

    // The spelling of this name is part of the interface that callers use.
    bool isSudokuOnlyoneAnswer(CellView puzzle) { // NOLINT(bugprone-virtual-near-miss)
        return isSudokuOnlyOneAnswer(puzzle);
    }

    /// The number of completions: 0, 1, or 2 for more.
    int DFSForCheck(CellView puzzle) { return search(puzzle, {}).solutions; }

    /// Completes the grid at random; false, and no change, when it has no completion.
    bool DFSForGenerate(Cells& grid);

    SudokuAnswer DFSForGetAnswer(CellView puzzle) { return getSudokuAnswer(puzzle); }

    /// So many different digits, at most nine, in a random order.
    static std::vector<int> generateOneLine(int length);

    // These know the standard rules only.
    static bool judge(const Grid& grid, Cell cell, int digit) { return Sudoku::judge(grid, cell, digit); }
    static bool fill(Grid& grid, const DigitOrder& order, int from) { return Sudoku::fill(grid, order, from); }
    static bool check(const Grid& grid, Cell cell, int digit) { return Sudoku::check(grid, cell, digit); }
    static void Output(const Grid& grid) { Sudoku::Output(grid); }

protected:
    struct Rule {
        std::span<const Step> steps;
        int difference; ///< by which the digits of two such cells must not differ
        int maxRandomHoles;
        int thinningFrom; ///< holes
    };

    PairRuleSudoku(const Rule& rule, StopFlag stop);

    Found search(CellView puzzle, const Query& query) override;

private:
    static PairSearch::Bans bansOf(const Rule& rule);

    Rule _rule;
    PairSearch _search;
    Cells _answer;
};

/// No digit repeats a knight's move away.
class SudokuAntiKnight : public PairRuleSudoku {
public:
    explicit SudokuAntiKnight(StopFlag stop = {});
};

/// No two cells that share a side hold digits that differ by one.
class SudokuNonconsecutive : public PairRuleSudoku {
public:
    explicit SudokuNonconsecutive(StopFlag stop = {});
};

} // namespace tilvaro
