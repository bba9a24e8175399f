#pragma once

#include "Generator/Entries/Entry.h"

#include <map>

namespace tilvaro {

class StoredPuzzles;

/// A complete grid of the type, as both puzzle and answer, with its extra data. Empty for a type without a sample.
PuzzleData generateTutorialSudokuData(SudokuType type, const StoredPuzzles& stored, const StopFlag& stop);

/// The samples that pages and tutorials ask for: those of the variants on any menu, and of the collections.
std::map<SudokuType, PuzzleData> generateSamples(const StoredPuzzles& stored, const StopFlag& stop);

} // namespace tilvaro
