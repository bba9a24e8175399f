/*
 * Converts between a cube of flags, where digit d sits at index d - 1, and a `CandidateGrid`;
 * every cell read from a cube becomes an open cell, even one with a single flag.
 */
#include "Solver/FlagCube.h"

namespace tilvaro {

CandidateGrid toCandidateGrid(const FlagCube& cube) {
    CandidateGrid candidates;
    for (const Cell cell : AllCells) {
        DigitSet digits;
        for (const int digit : DigitSet::all())
            if (at(cube, cell)[digit - 1] == 1)
                digits.insert(digit);
        at(candidates, cell) = openCell(digits);
    }
    return candidates;
}

FlagCube toFlagCube(const CandidateGrid& candidates) {
    FlagCube cube{};
    for (const Cell cell : AllCells)
        for (const int digit : candidatesOf(at(candidates, cell)))
            at(cube, cell)[digit - 1] = 1;
    return cube;
}

} // namespace tilvaro
