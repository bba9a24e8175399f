/*
 * Builds the layout of each board type once and then answers questions about its cells.
 * Construction feeds every address to `addAddress`, which fills the slot table, the cell and
 * address lists and the extent together. Lookups afterwards go from address to slot to cell index,
 * so all addresses of a shared cell end at the same index.
 */
#include "Rules/BoardLayout.h"

#include "Core/Grid/SudokuHelper.h"
#include "Rules/WindMill.h"

#include <algorithm>
#include <map>

namespace tilvaro {

const BoardLayout& BoardLayout::of(SudokuType type) {
    static const BoardLayout OneGrid({Cell{0, 0}});
    // Built on the first call and never changed, so the returned references stay valid. Types
    // without an entry share the single grid.
    static const auto Others = [] {
        std::map<SudokuType, BoardLayout> layouts{{SudokuType::WindMill, windMill()}};
        for (int id = 0; id < static_cast<int>(SudokuType::Unknown); ++id) {
            const auto origins = SudokuHelper::getMultiSudokuPosition(static_cast<SudokuType>(id));
            if (!origins.empty())
                layouts.emplace(static_cast<SudokuType>(id), std::vector(origins.begin(), origins.end()));
        }
        return layouts;
    }();
    const auto found = Others.find(type);
    return found == Others.end() ? OneGrid : found->second;
}

BoardLayout::BoardLayout(std::vector<Cell> origins)
    : _origins(std::move(origins)), _indexBySlot(_origins.size() * CellCount, -1) {
    // The member's size is used for the slot table because the parameter has already been moved
    // from.
    std::vector<Region> gridUnits = lineRegions();
    std::ranges::move(boxRegions(), std::back_inserter(gridUnits));

    for (int grid = 0; grid < gridCount(); ++grid) {
        for (const Cell cell : AllCells)
            addAddress(addressInGrid(grid, cell));
        // Taken by copy, as each grid rewrites the cells to their own addresses. This needs all
        // the grid's cells to be added already.
        for (Region unit : gridUnits) {
            for (Cell& cell : unit)
                cell = _cells[indexOf(addressInGrid(grid, cell))];
            _units.push_back(std::move(unit));
        }
    }
}

BoardLayout BoardLayout::windMill() {
    BoardLayout layout;
    layout._origins = {Cell{0, 0}};
    // Set before any address is added, since slots and places are computed from it. Slots of holes
    // keep their -1.
    layout._gridSide = windmill::Size;
    layout._indexBySlot.assign(size_t{windmill::Size} * windmill::Size, -1);
    layout._units = windmill::units();
    for (const Cell cell : windmill::AllCells)
        layout.addAddress(cell);
    return layout;
}

void BoardLayout::addAddress(Cell address) {
    const Cell place = placeOf(address);
    const auto twin = std::ranges::find(_cells, place, [this](Cell cell) { return placeOf(cell); });
    // Without a twin the distance equals the size of `_cells`, which is the index the cell gets
    // when appended just below.
    _indexBySlot[slotOf(address)] = static_cast<int>(twin - _cells.begin());
    if (twin == _cells.end())
        _cells.push_back(address);
    _addresses.push_back(address);
    _width = std::max(_width, place.x + 1);
    _height = std::max(_height, place.y + 1);
}

int BoardLayout::indexOf(Cell address) const {
    const int grid = gridOf(address);
    // Negative values are tested apart because -1 / 9 is 0, which would pass as grid 0. Both
    // coordinates must name the same grid: (10, 3) does not, as x lies in grid 1 and y in grid 0.
    if (address.x < 0 || address.y < 0 || grid >= gridCount() || address.y / _gridSide != grid)
        return -1;
    return _indexBySlot[slotOf(address)];
}

Region BoardLayout::unitsThrough(Cell address) const {
    Region cells;
    const int index = indexOf(address);
    if (index < 0)
        return cells;
    // The cell itself comes up once for each of its units, so a plain 9x9 grid yields 27 entries.
    for (const Region& unit : _units)
        if (std::ranges::find(unit, _cells[index]) != unit.end())
            cells.insert(cells.end(), unit.begin(), unit.end());
    return cells;
}

std::vector<Cell> BoardLayout::addressesOf(Cell address) const {
    std::vector<Cell> addresses;
    std::ranges::copy_if(_addresses, std::back_inserter(addresses),
                         [&, index = indexOf(address)](Cell other) { return indexOf(other) == index; });
    return addresses;
}

Cell BoardLayout::placeOf(Cell address) const {
    // With grid 1 at origin (6, 6), address (10, 12) is local (1, 3) and lies at (7, 9).
    return origin(gridOf(address)) + Step{address.x % _gridSide, address.y % _gridSide};
}

} // namespace tilvaro
