/*
 * Cuts the board into nine regions in two ways. The compact way draws one region at a time from
 * its border and takes back any that splits the rest badly. The other lays each region as a path,
 * cell by cell, and backtracks when it gets stuck. Both begin a region at the first free cell,
 * which gives the numbers their order, and both use the flood test to drop maps whose free areas
 * cannot be filled by regions of nine.
 */
#include "Generator/Variants/JigsawPartition.h"

#include "Generator/Search/Digging.h"

#include <algorithm>
#include <optional>

namespace tilvaro::SudokuJigsaw {

namespace {

/// Regions that may be taken back before the whole map is given up.
constexpr int MaxUndos = 49;

std::optional<Cell> firstFree(const Occupancy& occupancy) {
    const auto* found = std::ranges::find_if(AllCells, [&](Cell cell) { return !at(occupancy, cell); });
    return found != AllCells.end() ? std::optional(*found) : std::nullopt;
}

bool isFree(const Occupancy& occupancy, Cell cell) {
    return cell.isOnGrid() && !at(occupancy, cell);
}

/// Occupies the free area around a cell and returns its size.
int flood(Occupancy& occupancy, Cell cell) {
    // Taken cells and those off the grid add 0, which also ends the recursion.
    if (!isFree(occupancy, cell))
        return 0;
    at(occupancy, cell) = true;
    int size = 1;
    for (const Step step : SideSteps)
        size += flood(occupancy, cell + step);
    return size;
}

Occupancy occupancyOf(const Grid& regions) {
    Occupancy occupancy;
    for (const Cell cell : AllCells)
        at(occupancy, cell) = at(regions, cell) != 0;
    return occupancy;
}

std::optional<Grid> tryToDivide() {
    Grid regions{};
    int undos = 0;
    for (int number = 1; number <= GridSize;) {
        // Rebuilt from the map on every round, so a rejected region is undone simply by not
        // writing it.
        Occupancy occupancy = occupancyOf(regions);
        const Region region = get9Blocks(occupancy);
        if (region.empty())
            return std::nullopt;
        // Also catches a cell drawn twice: a first region with eight distinct cells leaves 73
        // free, which no split into multiples of nine can match.
        if (isLess9Blocks(occupancy)) {
            // Allows 49 repeats; the 50th rejection gives the map up.
            if (undos++ == MaxUndos)
                return std::nullopt;
            continue;
        }
        for (const Cell cell : region)
            at(regions, cell) = number;
        ++number;
    }
    return regions;
}

bool extendPath(int placed, Cell last, Grid& regions) {
    if (placed == CellCount)
        return true;
    const Occupancy occupancy = occupancyOf(regions);
    // A region is complete, so the path jumps to the first free cell. The area test belongs here,
    // because within a region the free areas need not be multiples of nine.
    if (placed % GridSize == 0) {
        const std::optional<Cell> start = firstFree(occupancy);
        return start && !isLess9Blocks(occupancy) && divide9Cells(placed, *start, regions);
    }
    // One `occupancy` serves all sides, since a failed attempt clears the cells it has set.
    return std::ranges::any_of(randomOrder(SideSteps.size()), [&](int side) {
        const Cell next = last + SideSteps[side];
        return isFree(occupancy, next) && divide9Cells(placed, next, regions);
    });
}

} // namespace

Grid divide9Cells() {
    for (;;)
        if (const std::optional<Grid> regions = tryToDivide())
            return *regions;
}

bool divide9Cells(int placed, Cell cell, Grid& regions) {
    // Placed counts 0 to 8 give region 1, and 9 gives region 2.
    at(regions, cell) = placed / GridSize + 1;
    if (extendPath(placed + 1, cell, regions))
        return true;
    at(regions, cell) = 0;
    return false;
}

Region get9Blocks(Occupancy& occupancy) {
    const std::optional<Cell> start = firstFree(occupancy);
    if (!start)
        return {};

    // A cell is listed once for each taken neighbour, which keeps the regions compact.
    std::vector border{*start};
    Region region;
    while (region.size() < GridSize) {
        // Happens only when the free area around the start has fewer than nine cells.
        if (border.empty())
            return {};
        const auto drawn = border.begin() + randomBelow(static_cast<int>(border.size()));
        const Cell cell = *drawn;
        border.erase(drawn);
        at(occupancy, cell) = true;
        region.push_back(cell);
        for (const Step step : SideSteps)
            if (isFree(occupancy, cell + step))
                border.push_back(cell + step);
    }
    return region;
}

bool isLess9Blocks(Occupancy occupancy) {
    // The floods share one copy, so an area is measured at its first cell; its other cells then
    // yield 0, which passes.
    return std::ranges::any_of(AllCells, [&](Cell cell) { return flood(occupancy, cell) % GridSize != 0; });
}

} // namespace tilvaro::SudokuJigsaw
