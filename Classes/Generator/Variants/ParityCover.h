#pragma once

#include "Generator/Search/ClueCover.h"

namespace tilvaro {

/// A standard puzzle in which some empty cells are marked with the parity of their digit.
class ParityCover : public ClueCover {
public:
    static constexpr int OddMark = 1;
    static constexpr int EvenMark = 2;

    /// As a hole count: as many holes as the puzzle can bear.
    static constexpr int Minimal = -1;

    /// A mark for each cell; 0 for none.
    const Cells& getCells() const { return _marks; }

    /// Marks empty cells at random, one for every four holes.
    virtual void generateCell(CellView puzzle, CellView answer, int holes);

    /// Marks a complete grid as if it were a puzzle, for a tutorial.
    void randomCell(CellView grid);

    virtual std::optional<GeneratedPuzzle> generateIncompleteSudoku(int holes);

    void printSudoku(CellView cells) const override { printWithGivens(cells); }

protected:
    /// Only cells with one of the `markable` digits get a mark. A minimal puzzle has at least `minimalHoles` holes.
    ParityCover(DigitSet markable, int minimalHoles, const StopFlag& stop);

    static int markFor(int digit) { return digit % 2 == 1 ? OddMark : EvenMark; }

    Found search(CellView puzzle, const Query& query) override { return searchWith(_marks, puzzle, query); }
    Found searchWith(CellView marks, CellView puzzle, const Query& query);

    Cells _marks;

private:
    std::optional<GeneratedPuzzle> digAndMark(int holes);
    std::optional<GeneratedPuzzle> generateMinimal();

    DigitSet _markable;
    int _minimalHoles;
};

namespace SudokuOdd {
/// Marked cells hold odd digits.
class DLX : public ParityCover {
public:
    explicit DLX(const StopFlag& stop = {});
};
} // namespace SudokuOdd

namespace SudokuEven {
/// Marked cells hold even digits.
class DLX : public ParityCover {
public:
    explicit DLX(const StopFlag& stop = {});
};
} // namespace SudokuEven

namespace SudokuOddEven {
/// One kind of mark stands for odd and the other for even, and the player is not told which. A puzzle has one answer
/// over both readings.
class DLX : public ParityCover {
public:
    explicit DLX(const StopFlag& stop = {});

    /// The answers of a puzzle when `marks` mean what their names say: 0, 1, or 2 for several.
    int getAnswerCount(CellView puzzle, CellView marks);

    /// Adds a mark of a kind that the draw left out.
    void generateCell(CellView puzzle, CellView answer, int holes) override;

    /// Exchanges the two kinds in half of the puzzles.
    std::optional<GeneratedPuzzle> generateIncompleteSudoku(int holes) override;

protected:
    Found search(CellView puzzle, const Query& query) override;
};
} // namespace SudokuOddEven

} // namespace tilvaro
