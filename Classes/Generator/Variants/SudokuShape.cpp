/*
 * Adds one region to the standard units and gates both ways in, complete generation and search, on
 * that region having exactly nine cells, so a shape of any other size yields empty results instead
 * of odd grids.
 */
#include "Generator/Variants/SudokuShape.h"

#include <algorithm>

namespace tilvaro::SudokuShape {

DLX::DLX(StopFlag stop) : GridCover(CellCount, standardUnits(), std::move(stop)) {}

void DLX::setShape(const GridOf<bool>& shape) {
    Region region;
    std::ranges::copy_if(AllCells, std::back_inserter(region), [&](Cell cell) { return at(shape, cell); });
    _hasShape = region.size() == GridSize;
    setUnits(standardUnitsWith({region}));
}

std::optional<Cells> DLX::generateCompleteSudoku() {
    return _hasShape ? GridCover::generateCompleteSudoku() : std::nullopt;
}

GridCover::Found DLX::search(CellView puzzle, const Query& query) {
    return _hasShape ? GridCover::search(puzzle, query) : Found{};
}

} // namespace tilvaro::SudokuShape
