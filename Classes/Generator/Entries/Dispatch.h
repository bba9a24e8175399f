#pragma once

#include "Core/SudokuSkillType.h"
#include "Generator/Entries/Entry.h"

namespace tilvaro {

class StoredPuzzles;

/// Hands a request to the entry of its type. Empty data when there is none, or it was stopped.
PuzzleData generatePuzzle(const PuzzleRequest& request, const StoredPuzzles& stored, const StopFlag& stop);

// Entries that are reserved and make nothing: `generateSudokuMulti21` serves every two-grid layout, and tutorials show
// the samples.

inline PuzzleData generateSudokuMulti22() {
    return {};
}
inline PuzzleData generateSudokuMulti23() {
    return {};
}
inline PuzzleData generateSudokuMulti24() {
    return {};
}
inline PuzzleData generateSudokuTutorial(SudokuSkillType /*skill*/) {
    return {};
}

} // namespace tilvaro
