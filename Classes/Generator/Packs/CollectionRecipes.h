#pragma once

#include "Core/Storage/Bytes.h"
#include "Generator/Search/Cells.h"
#include "Generator/Search/StopFlag.h"

#include <functional>

// How the fixed collections are found. The game only reads the results.

namespace tilvaro {

/// The two courses that an entry-level collection can take.
enum class EasyCourse {
    FewerGivens, ///< 56, 55 ... 46, then one less every other level, down to 17: the one that the game ships
    MoreGivens,  ///< 25, 26 ... 35, then one more every other level
};

/// A hundred puzzles of 81 bytes: random ones among `seeds` that singles solve, filled up from their answers. Empty
/// when there are not that many.
Bytes generateEasyCollection(std::span<const Grid> seeds, EasyCourse course);

/// Whether singles and locked candidates solve the puzzle, with at least fifteen steps of the latter.
bool isLockedCandidatesPuzzle(Grid puzzle);

/// Reports random minimal puzzles that pass `isLockedCandidatesPuzzle` until it is stopped.
void generateSubsetCollection(const std::function<void(const Grid& puzzle)>& found, const StopFlag& stop);

} // namespace tilvaro
