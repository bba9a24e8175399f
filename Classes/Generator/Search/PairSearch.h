#pragma once

#include "Core/Grid/CellSet.h"
#include "Generator/Search/Digging.h"
#include "Generator/Search/GridCover.h"

namespace tilvaro {

/// Depth-first search under the standard rules and a rule on pairs of cells, fewest candidates first.
///
/// Such rules leave so few grids that a search has to see trouble long before a cell runs out of digits. So besides
/// singles, a candidate goes as soon as it clashes with every place left to a digit in a unit, or with every digit left
/// to a neighbour.
class PairSearch {
public:
    /// For each cell, the cells that may not hold its digit, and those that may not hold a digit next to it.
    struct Bans {
        GridOf<CellSet> equal;
        GridOf<CellSet> consecutive;
    };

    explicit PairSearch(const Bans& bans);

    GridCover::Found run(CellView puzzle, const GridCover::Query& query, const StopFlag& stop) const;

private:
    class Run;

    Bans _bans;
    bool _bansConsecutive = false;
};

} // namespace tilvaro
