/*
 * Builds groups of cells: rows, columns, boxes, the shapes of the variants and the regions of a
 * numbered map. Most come from filtering AllCells with a predicate and so inherit its order, while
 * windows are listed cell by cell and edge shapes are sorted after each turn. The functions share
 * no state and return fresh vectors.
 */
#include "Rules/Regions.h"

#include <algorithm>

namespace tilvaro {
namespace {

constexpr int Last = GridSize - 1;

template <class Predicate>
Region cellsWhere(Predicate belongs) {
    Region region;
    std::ranges::copy_if(AllCells, std::back_inserter(region), belongs);
    return region;
}

Region risingDiagonal() {
    return cellsWhere([](Cell cell) { return cell.x == cell.y; });
}

Region fallingDiagonal() {
    return cellsWhere([](Cell cell) { return cell.x + cell.y == Last; });
}

Region window(Cell lowerLeft) {
    Region region;
    // Counts along a row first: i = 5 gives the step {2, 1}, the last cell of the middle row.
    for (int i = 0; i < GridSize; ++i)
        region.push_back(lowerLeft + Step{i % BoxSize, i / BoxSize});
    return region;
}

/// A shape on the bottom edge, followed by the same shape turned onto the left, top and right edges.
std::vector<Region> onAllEdges(Region shape) {
    std::vector<Region> regions;
    for (int edge = 0; edge < 4; ++edge) {
        // Turning breaks the order of x, then y, so each copy is sorted anew. The turn takes {1,
        // 0} to {0, 7}, then {7, 8}, then {8, 1}.
        std::ranges::sort(shape);
        regions.push_back(shape);
        for (Cell& cell : shape)
            cell = {cell.y, Last - cell.x};
    }
    return regions;
}

} // namespace

std::vector<Region> lineRegions() {
    std::vector<Region> regions;
    for (int i = 0; i < GridSize; ++i) {
        regions.push_back(cellsWhere([i](Cell cell) { return cell.y == i; }));
        regions.push_back(cellsWhere([i](Cell cell) { return cell.x == i; }));
    }
    return regions;
}

std::vector<Region> boxRegions() {
    std::vector<Region> regions;
    regions.reserve(GridSize);
    for (int box = 0; box < GridSize; ++box)
        regions.push_back(cellsWhere([box](Cell cell) { return cell.box() == box; }));
    return regions;
}

std::vector<Region> extraRegions(SudokuType type) {
    switch (type) {
    case SudokuType::X: return {risingDiagonal(), fallingDiagonal()};
    case SudokuType::Window: return {window({1, 1}), window({5, 1}), window({1, 5}), window({5, 5})};
    case SudokuType::Percent: return {risingDiagonal(), window({5, 1}), window({1, 5})};
    case SudokuType::Pyramid:
        return onAllEdges({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {2, 1}, {3, 1}, {4, 1}, {3, 2}});
    case SudokuType::XBend:
        return onAllEdges(cellsWhere([](Cell cell) { return cell.y == std::min(cell.x, Last - cell.x); }));
    default: return {};
    }
}

std::vector<Region> numberedRegions(const Grid& numbers) {
    std::vector<Region> regions;
    // Ends at the first unused number, so numbers after a gap are dropped; a grid of zeros gives
    // no regions.
    for (int number = 1;; ++number) {
        Region region = cellsWhere([&](Cell cell) { return at(numbers, cell) == number; });
        if (region.empty())
            return regions;
        regions.push_back(std::move(region));
    }
}

} // namespace tilvaro
