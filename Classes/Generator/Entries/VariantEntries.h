#pragma once

#include "Generator/Entries/Entry.h"

// The entries for the variants that are played by difficulty, which must be one of the four graded ones.

namespace tilvaro {

PuzzleData generateSudokuStandard(SudokuDifficulty difficulty, const StopFlag& stop);
PuzzleData generateSudokuX(SudokuDifficulty difficulty, const StopFlag& stop);
PuzzleData generateSudokuWindow(SudokuDifficulty difficulty, const StopFlag& stop);
PuzzleData generateSudokuPercent(SudokuDifficulty difficulty, const StopFlag& stop);
PuzzleData generateSudokuPyramid(SudokuDifficulty difficulty, const StopFlag& stop);
PuzzleData generateSudokuXBend(SudokuDifficulty difficulty, const StopFlag& stop);
PuzzleData generateSudokuJigsaw(SudokuDifficulty difficulty, const StopFlag& stop);
PuzzleData generateSudokuLED(SudokuDifficulty difficulty, const StopFlag& stop);
PuzzleData generateSudokuWindMill(SudokuDifficulty difficulty, const StopFlag& stop);
PuzzleData generateSudokuAntiKnight(SudokuDifficulty difficulty, const StopFlag& stop);
PuzzleData generateSudokuNonConsecutive(SudokuDifficulty difficulty, const StopFlag& stop);

} // namespace tilvaro
