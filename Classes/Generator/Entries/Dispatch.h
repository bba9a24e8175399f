#pragma once

#include "Generator/Entries/Entry.h"

namespace tilvaro {

class StoredPuzzles;

/// Hands a request to the entry of its type. Empty data when there is none, or it was stopped.
PuzzleData generatePuzzle(const PuzzleRequest& request, const StoredPuzzles& stored, const StopFlag& stop);

} // namespace tilvaro
