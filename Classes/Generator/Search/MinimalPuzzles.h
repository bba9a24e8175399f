#pragma once

#include "Core/Grid/CellSet.h"
#include "Generator/Search/BandSearch.h"

namespace tilvaro {

/// Makes minimal standard puzzles in bulk, for the searches that keep one in thousands.
///
/// Each is dug at random and thinned row by row like any other. But many in a row share their answer, so that a rival
/// answer found for one puzzle shows, without a search, which givens the next ones need.
class MinimalPuzzles {
public:
    explicit MinimalPuzzles(int randomHoles) : _randomHoles(randomHoles) {}

    GeneratedPuzzle next();

private:
    void changeAnswer();
    bool isNeeded(Cells& puzzle, Cell cell, CellSet otherGivens);
    void learnFrom(CellView rival);

    int _randomHoles;
    int _puzzlesLeft = 0;
    Cells _answer;
    GridOf<std::vector<CellSet>> _unavoidable; ///< by cell: sets around it, of each of which a puzzle needs a given
    BandSearch _bands;
};

} // namespace tilvaro
