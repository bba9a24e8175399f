#pragma once

#include "Generator/Search/Cells.h"

#include <bitset>
#include <vector>

namespace tilvaro {

/// Room for the cells of five grids. A variant with other clues than givens may number those after its cells.
constexpr int MaxClues = 448;
using ClueSet = std::bitset<MaxClues>;

/// What failed tries have taught about one answer.
///
/// A second answer differs from the intended one in some cells, and any puzzle without a given among them has both
/// answers. So most choices of holes can be turned down by a few bit tests, without a search.
class UnavoidableSets {
public:
    static ClueSet givensOf(CellView puzzle);
    static ClueSet differences(CellView answer, CellView rival);

    /// Notes that a puzzle needs one of these clues.
    void add(const ClueSet& clues);

    /// False when a puzzle with just these clues is known to have a second answer.
    bool areAllHitBy(const ClueSet& clues) const;

private:
    std::vector<ClueSet> _sets; ///< smallest first, since those are missed most often
};

} // namespace tilvaro
