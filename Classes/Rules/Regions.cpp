#include "Rules/Regions.h"

#include <algorithm>

namespace tilvaro {
namespace {

constexpr int Last = GridSize - 1;
constexpr int ColorCount = 4;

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
    for (int i = 0; i < GridSize; ++i)
        region.push_back(lowerLeft + Step{i % BoxSize, i / BoxSize});
    return region;
}

/// A shape on the bottom edge, followed by the same shape turned onto the left, top and right edges.
std::vector<Region> onAllEdges(Region shape) {
    std::vector<Region> regions;
    for (int edge = 0; edge < 4; ++edge) {
        std::ranges::sort(shape);
        regions.push_back(shape);
        for (Cell& cell : shape)
            cell = {cell.y, Last - cell.x};
    }
    return regions;
}

bool touchesColor(const Region& region, const Grid& colors, int color) {
    return std::ranges::any_of(region, [&](Cell cell) {
        return std::ranges::any_of(
            SideSteps, [&](Step step) { return (cell + step).isOnGrid() && at(colors, cell + step) == color; });
    });
}

void paint(const Region& region, Grid& colors, int color) {
    for (const Cell cell : region)
        at(colors, cell) = color;
}

/// Colours the regions from `next` on by backtracking, giving up once `triesLeft` are spent.
bool colorFrom(const std::vector<Region>& regions, size_t next, Grid& colors, int& triesLeft) {
    if (next == regions.size())
        return true;
    for (int color = 1; color <= ColorCount && triesLeft > 0; ++color) {
        if (touchesColor(regions[next], colors, color))
            continue;
        --triesLeft;
        paint(regions[next], colors, color);
        if (colorFrom(regions, next + 1, colors, triesLeft))
            return true;
        paint(regions[next], colors, 0);
    }
    return false;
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
    for (int number = 1;; ++number) {
        Region region = cellsWhere([&](Cell cell) { return at(numbers, cell) == number; });
        if (region.empty())
            return regions;
        regions.push_back(std::move(region));
    }
}

Grid colorRegions(const std::vector<Region>& regions) {
    Grid colors{};
    int triesLeft = 100000;
    colorFrom(regions, 0, colors, triesLeft);
    return colors;
}

} // namespace tilvaro
