/*
 * Turns puzzles and rival answers into bit sets and keeps the learned ones sorted by size for
 * quick tests.
 */
#include "Generator/Search/UnavoidableSets.h"

#include <algorithm>

namespace tilvaro {

ClueSet UnavoidableSets::givensOf(CellView puzzle) {
    ClueSet givens;
    for (size_t cell = 0; cell < puzzle.size(); ++cell)
        givens[cell] = puzzle[cell] > 0;
    return givens;
}

ClueSet UnavoidableSets::differences(CellView answer, CellView rival) {
    ClueSet cells;
    // A rival cell of 0 counts as no difference.
    for (size_t cell = 0; cell < answer.size(); ++cell)
        cells[cell] = rival[cell] > 0 && rival[cell] != answer[cell];
    return cells;
}

void UnavoidableSets::add(const ClueSet& clues) {
    // The new set goes behind those of equal size, which keeps the order ascending.
    const auto place =
        std::ranges::upper_bound(_sets, clues.count(), {}, [](const ClueSet& set) { return set.count(); });
    _sets.insert(place, clues);
}

bool UnavoidableSets::areAllHitBy(const ClueSet& clues) const {
    return std::ranges::all_of(_sets, [&](const ClueSet& set) { return (set & clues).any(); });
}

} // namespace tilvaro
