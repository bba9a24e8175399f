#pragma once

#include "Generator/Search/StandardCover.h"

namespace tilvaro::SudokuStandard {

/// The recipes for standard puzzles. Each tries until it succeeds or is stopped, and what it returns has one answer.
/// A minimal puzzle is one that cannot spare a given.
class DLX : public StandardCover {
public:
    using Result = std::optional<GeneratedPuzzle>;

    static constexpr int FewestGivens = 20;

    using StandardCover::StandardCover;

    /// 40 holes, and singles solve it.
    Result generateSudokuEasy();

    /// Minimal, and takes locked candidates or subsets at least four times.
    Result generateSudokuMedium();

    /// Minimal, and takes ten kinds of technique; when the time runs out, the most varied one so far.
    Result generateSudokuHard(double seconds = 3.0);

    /// Minimal, and takes many chains; when the time runs out, the one with most chain steps so far.
    Result generateSudokuExpert(double seconds = 3.5);

    /// Exactly so many givens, but at least 20 and at most 81.
    Result generateWithGivenNumCount(int givens);

    /// The same from a start whose holes are spread evenly, which more often thins out far enough.
    Result generateWithGivenNumCountLess21(int givens);

    /// Up to 55 holes give exactly that many; more give a minimal puzzle.
    Result generateIncompleteSudoku(int holes);

    /// Minimal, and not graded.
    Result generateSudokuWithLessNumAndFast();

    /// An easy puzzle with three holes, for trying out the end of a game.
    Result generateSudokuEasyForTest();

    /// Minimal, and takes a kite.
    Result generateSudokuTest();

    /// Minimal, and that one kind of single solves it.
    Result generateSudokuNakedSingle();
    Result generateSudokuHiddenSingle();

    /// Has its givens where `map` is not 0.
    Result generateSudokuByMap(CellView map);

    /// Empties up to `holes` random cells of a complete grid, but leaves a given in every line and box and of every
    /// digit.
    static void makeSudokuIncomplete2(Cells& cells, int holes);

    /// Empties the first cells of a random order, whether they hold a digit or not.
    static void makeSudokuIncomplete3(Cells& cells, int holes);

private:
    Result generateBasic(int holes);
    Result generateMinimal(int randomHoles);
    Result generateMinimalUntil(int randomHoles, const std::function<bool(Grid&)>& accepts);
    Result adjustGivens(int givens, const Dig& dig);
};

} // namespace tilvaro::SudokuStandard
