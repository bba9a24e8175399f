#pragma once

#include "Generator/Entries/Entry.h"

// The entries of the variants with marks, cages or a mask, and of overlapping grids. The difficulty must be graded.

namespace tilvaro {

PuzzleData generateSudoku8(SudokuDifficulty difficulty, const StopFlag& stop);
PuzzleData generateSudokuKiller(SudokuDifficulty difficulty, const StopFlag& stop);
PuzzleData generateSudokuOdd(SudokuDifficulty difficulty, const StopFlag& stop);
PuzzleData generateSudokuEven(SudokuDifficulty difficulty, const StopFlag& stop);
PuzzleData generateSudokuOddEven(SudokuDifficulty difficulty, const StopFlag& stop);
PuzzleData generateSudokuConsecutive(SudokuDifficulty difficulty, const StopFlag& stop);
PuzzleData generateSudokuGT9(SudokuDifficulty difficulty, const StopFlag& stop);

PuzzleData generateSudokuMulti2(SudokuDifficulty difficulty, const StopFlag& stop);
/// Two grids in the layout of any two-grid type.
PuzzleData generateSudokuMulti21(SudokuType type, SudokuDifficulty difficulty, const StopFlag& stop);
PuzzleData generateSudokuMulti3(SudokuDifficulty difficulty, const StopFlag& stop);
PuzzleData generateSudokuMulti4(SudokuDifficulty difficulty, const StopFlag& stop);
PuzzleData generateSudokuMulti5(SudokuDifficulty difficulty, const StopFlag& stop);

} // namespace tilvaro
