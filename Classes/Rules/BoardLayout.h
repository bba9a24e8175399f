#pragma once

#include "Rules/Regions.h"

#include <vector>

namespace tilvaro {

/// The address that no board has: that of the selection while no cell is selected.
inline constexpr Cell NoCell{-1, -1};

/// Which cells a type's board has, how they are addressed, and where their values lie in a record block.
///
/// A cell's address is its (x, y), except on a board of overlapping grids: there cell (x, y) of grid g has the
/// address (9g + x, 9g + y), and a cell that grids share has one address in each. The lowest is its own.
class BoardLayout {
public:
    static const BoardLayout& of(SudokuType type);

    /// Overlapping grids, their lower left cells at `origins` on the plane.
    explicit BoardLayout(std::vector<Cell> origins);

    /// The size of the plane that the board covers, in cells.
    int width() const { return _width; }
    int height() const { return _height; }

    int gridCount() const { return static_cast<int>(_origins.size()); }
    Cell origin(int grid) const { return _origins[grid]; }

    /// Every cell once, by its own address: grid by grid, x outer and y inner.
    const std::vector<Cell>& cells() const { return _cells; }

    /// Every address, in the same order: a shared cell comes up once for each of its grids.
    const std::vector<Cell>& addresses() const { return _addresses; }

    bool contains(Cell address) const { return indexOf(address) >= 0; }

    /// The cell's index in `cells()`, the same for all its addresses; -1 when there is no such cell.
    int indexOf(Cell address) const;

    // The rest takes only addresses that the board contains.

    /// All addresses of the cell, its own first.
    std::vector<Cell> addressesOf(Cell address) const;

    /// The grid that an address belongs to; 0 on boards of one grid, the windmill included.
    int gridOf(Cell address) const { return address.x / _gridSide; }

    /// Where the cell lies on the plane.
    Cell placeOf(Cell address) const;

    /// How many values a puzzle or an answer has, the windmill's holes included, and which of them is an address's.
    int slotCount() const { return static_cast<int>(_indexBySlot.size()); }
    int slotOf(Cell address) const { return address.x * _gridSide + address.y % _gridSide; }

    /// The rows, columns and boxes, their cells by their own addresses. Each 9x9 grid has 27: row i at 2i, column i
    /// at 2i + 1, the boxes from 18. For the windmill see `windmill::units`.
    const std::vector<Region>& units() const { return _units; }
    /// The cells of every unit that holds the cell, unit after unit, by their own addresses; none for an address that
    /// the board does not contain.
    Region unitsThrough(Cell address) const;

private:
    BoardLayout() = default;
    static BoardLayout windMill();
    void addAddress(Cell address);

    std::vector<Cell> _origins;
    int _gridSide = GridSize;
    int _width = 0;
    int _height = 0;
    std::vector<Cell> _cells;
    std::vector<Cell> _addresses;
    std::vector<int> _indexBySlot;
    std::vector<Region> _units;
};

/// The address of `local` in one of several overlapping grids.
constexpr Cell addressInGrid(int grid, Cell local) {
    return {GridSize * grid + local.x, GridSize * grid + local.y};
}

} // namespace tilvaro
