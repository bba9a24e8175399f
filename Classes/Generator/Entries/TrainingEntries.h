#pragma once

#include "Core/SudokuSkillType.h"
#include "Generator/Entries/Entry.h"

// The entries for standard puzzles that are made to order. Each tries random puzzles until one fits or it is stopped.

namespace tilvaro {

/// Fewer than 20 givens give 20.
PuzzleData generateSudokuWithGivenNumCount(int givens, const StopFlag& stop);

/// A puzzle that trains a technique, by the recipe for it below; empty for a skill without one.
PuzzleData generateSudokuTrain(SudokuSkillType skill, const StopFlag& stop);

// A whole puzzle that this one kind of single solves.

PuzzleData generateSudokuForHiddenSingleInBox(const StopFlag& stop);
PuzzleData generateSudokuForHiddenSingleInRow(const StopFlag& stop);
PuzzleData generateSudokuForHiddenSingleInCol(const StopFlag& stop);
PuzzleData generateSudokuForNakedSingle(const StopFlag& stop);

// The others are solved up to a step of the technique; their extra data holds the candidates before and after it.

/// Singles are exhausted, and the technique applies exactly once.
PuzzleData generateSudokuForPointing(const StopFlag& stop);
PuzzleData generateSudokuForClaiming(const StopFlag& stop);

/// The full solve takes one subset of this size (2..4) and kind, and none of the same size and the other kind.
PuzzleData generateSudokuForNumberSet(int size, bool hidden, const StopFlag& stop);

/// The full solve takes the technique exactly once.
PuzzleData generateSudokuForCommonTrain(SudokuSkillType skill, const StopFlag& stop);

/// The technique under development, which is almost locked pairs.
PuzzleData generateSudokuForTrainTest(const StopFlag& stop);

/// The solve comes to the technique at all; the candidates after the step include the singles that it opened.
PuzzleData generateSudokuForTrain(SudokuSkillType skill, const StopFlag& stop);

} // namespace tilvaro
