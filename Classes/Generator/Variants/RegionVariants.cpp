/*
 * Adds the extra regions of the chosen type to the standard units of the cover, and lets at most
 * 62 holes be dug at random before thinning takes over.
 */
#include "Generator/Variants/RegionVariants.h"

#include "Generator/Search/Digging.h"

namespace tilvaro {

namespace {
constexpr int MaxRandomHoles = 62;
}

RegionCover::RegionCover(SudokuType type, StopFlag stop)
    : GridCover(CellCount, standardUnitsWith(extraRegions(type)), std::move(stop)), _type(type) {}

std::optional<GeneratedPuzzle> RegionCover::generateIncompleteSudoku(int holes) {
    return digThenThin(holes, MaxRandomHoles);
}

Cells RegionCover::seed() {
    return _type == SudokuType::X ? seedEachBox() : seedFirstColumn();
}

} // namespace tilvaro
