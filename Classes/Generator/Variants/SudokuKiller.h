#pragma once

#include "Core/Grid/CellSet.h"
#include "Generator/Search/ClueCover.h"
#include "Rules/Regions.h"

namespace tilvaro::SudokuKiller {

struct _cage_info_ {
    Region cells;
    int sum = 0;

    /// The cage's own column. The next nine are those of its digits.
    int first_column = 0;
};

/// A grid cut into cages of distinct digits whose sums alone, without any given, leave one answer.
///
/// Each digit of a cage is a column, covered either by a cell of the cage or by the cage's one further row: a set of
/// digits with the right sum, which covers the digits that it leaves out.
class DLX : public ClueCover {
public:
    /// Makes larger cages and leaves fewer givens from 1 to 4.
    static constexpr int TopLevel = 4;

    explicit DLX(const StopFlag& stop = {});

    std::optional<GeneratedPuzzle> generateIncompleteSudoku(int level);

    /// A complete grid with cages that repeat no digit, but may have other answers.
    std::optional<Cells> generateCompleteSudoku() override;

    /// A complete grid without cages.
    static Cells generateCompleteStardardSudoku();

    /// The number of each cell's cage, from 1; zeros before the first division.
    const Cells& getCells() const { return _cageMap; }

    /// Cuts the grid into new cages of two or more cells. The first has at most `level` + 1.
    void divide9Cells(int level);

    /// Grows a cage of at most `size` cells from the first cell not `used`, and marks them; none when all are used.
    static Region getBlocks(CellSet& used, int size);

    /// Takes the cages' sums from a complete grid.
    void generateCellInfo(CellView grid);

    /// Whether no cage holds a digit twice.
    bool checkSudoku(CellView grid) const;

    /// Whether the cages alone have one answer. Cages too vague or too slow to settle count as having several.
    bool isSudokuOnlyoneAnswer();

    /// The sets of `count` distinct digits that add up to `sum`.
    static const std::vector<DigitSet>& divideNumber(int sum, int count);

    /// Separates the values by tabs.
    void printSudoku(CellView cells) const override;

protected:
    Found search(CellView puzzle, const Query& query) override;
    void addOpenCells(CellView puzzle, const Query& query) override;

private:
    using ClueCover::addRow;

    bool divideWithoutRepeats(CellView grid, int level, int tries);
    void addCageColumns();
    void addRow(const _cage_info_& cage, DigitSet digits);

    Cells _cageMap;
    std::vector<_cage_info_> _cages;
    Cells _answer;
    bool _hasCageColumns = false;
};

} // namespace tilvaro::SudokuKiller
