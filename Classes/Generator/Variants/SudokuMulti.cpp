/*
 * Generates and solves boards of overlapping grids as one exact cover. Cells are stored as slots,
 * 81 to a grid, so a shared cell has several, and useLayout records them in _copies. Values are
 * written to all copies, while search results are spread from the lowest one. Generation completes
 * the grids one after another with a one-grid solver, digs holes until the board is unique and,
 * for large requests, thins it further. A change of layout has to be followed by useLayout, since
 * units and copies derive from it.
 */
#include "Generator/Variants/SudokuMulti.h"

#include "Generator/Search/Digging.h"

#include <algorithm>
#include <cassert>
#include <iostream>
#include <numeric>

namespace tilvaro {

namespace {

/// On four or five sparse grids, a proof that a given can go may take minutes. Such a given stays.
constexpr int StepsPerGiven = 200'000;

int slotOf(int grid, Cell cell) {
    // The cell with buffer index 5 in grid 2 has slot 2 * 81 + 5 = 167.
    return grid * CellCount + cell.bufferIndex();
}

std::span<int> gridOf(Cells& cells, int grid) {
    return std::span(cells).subspan(slotOf(grid, {}), CellCount);
}

} // namespace

MultiCover::MultiCover(SudokuType type, const Recipe& recipe, const StopFlag& stop)
    : GridCover(BoardLayout::of(type).slotCount(), {}, stop),
      _layout(BoardLayout::of(type)),
      _recipe(recipe),
      _oneGrid(stop) {
    setNoSolutionCode(0);
    useLayout();
}

void MultiCover::setSudokuPosition(std::vector<Cell> origins) {
    // The base class was given its number of slots in the constructor, so the grids may move but
    // not change in number.
    assert(std::ssize(origins) == _layout.gridCount());
    _layout = BoardLayout(std::move(origins));
    useLayout();
}

/// Only the lowest slot of a shared cell takes part in the search.
void MultiCover::useLayout() {
    const auto slotsOf = [this](const std::vector<Cell>& addresses) {
        std::vector<int> slots(addresses.size());
        std::ranges::transform(addresses, slots.begin(), [this](Cell address) { return _layout.slotOf(address); });
        return slots;
    };

    // The layout lists one address per slot in slot order, which is why _copies can be indexed by
    // slot.
    _copies.clear();
    for (const Cell address : _layout.addresses())
        _copies.push_back(slotsOf(_layout.addressesOf(address)));

    Units units;
    // A box that two grids share would otherwise enter as two equal units and state the same
    // constraint twice.
    for (const Region& region : _layout.units())
        if (Unit unit = slotsOf(region); std::ranges::find(units, unit) == units.end())
            units.push_back(std::move(unit));
    setUnits(std::move(units));
}

bool MultiCover::isUnionNode(int grid, Cell cell) const {
    return _copies[slotOf(grid, cell)].size() > 1;
}

void MultiCover::addRow(int grid, Cell cell, int digit) {
    if (grid >= 0 && grid < _layout.gridCount())
        addRow(Placement{_copies[slotOf(grid, cell)].front(), digit});
}

void MultiCover::addUnionRow(const _multi_union_node_& shared, int digit) {
    // Whichever grid is found, addRow goes on to the lowest slot. The node must lie in at least
    // one grid, or the loop has no end.
    int grid = 0;
    while (!shared.isIn(grid))
        ++grid;
    addRow(grid, shared.cellIn(grid), digit);
}

void MultiCover::write(Cells& cells, int slot, int value) const {
    for (const int copy : _copies[slot])
        cells[copy] = value;
}

void MultiCover::copySharedCells(Cells& cells) const {
    // The lowest slot is its own source, so the pass can work in place. An empty result is left
    // empty.
    for (size_t slot = 0; slot < cells.size(); ++slot)
        cells[slot] = cells[_copies[slot].front()];
}

GridCover::Found MultiCover::search(CellView puzzle, const Query& query) {
    Found found = GridCover::search(puzzle, query);
    // The cover fills in only the lowest slot of a shared cell, so the other copies are brought
    // into line before a caller reads them.
    copySharedCells(found.last);
    return found;
}

std::optional<Cells> MultiCover::getOneAnswer(CellView puzzle) {
    SudokuAnswer first = getSudokuAnswer(puzzle, AnswerSearch::First);
    return first.isSolved() ? std::optional(std::move(first.answer)) : std::nullopt;
}

std::vector<int> MultiCover::completionOrder() const {
    std::vector<int> order(_layout.gridCount());
    std::iota(order.begin(), order.end(), 0);
    return order;
}

bool MultiCover::completeGrid(Cells& cells, int grid) {
    prepareGrid(cells, grid);
    // Digits that earlier grids wrote into shared cells act as givens here. The answer is written
    // to all copies in turn, so the grids still to come start from it.
    const SudokuAnswer completion = _oneGrid.getSudokuAnswer(gridOf(cells, grid));
    for (int cell = 0; cell < std::ssize(completion.answer); ++cell)
        write(cells, slotOf(grid, {}) + cell, completion.answer[cell]);
    return completion.isSolved();
}

std::optional<Cells> MultiCover::generateCompleteSudoku() {
    while (!isStopped()) {
        Cells cells(_layout.slotCount());
        // The first grid that cannot be completed ends the attempt, and the next one starts from
        // an empty board, because the clash comes from digits already placed.
        if (std::ranges::all_of(completionOrder(), [&](int grid) { return completeGrid(cells, grid); }))
            return cells;
    }
    return std::nullopt;
}

void MultiCover::makeSudokuIncomplete(Cells& cells, int holes) {
    if (cells.size() == CellCount) {
        digRandom(cells, holes);
        return;
    }
    const std::vector<int> order = randomOrder(CellCount);
    // The clamp empties one position even for a request of 0. A grid can lose more than was asked,
    // since a shared cell emptied through one grid goes from the others too.
    for (const int position : std::span(order).first(std::clamp(holes, 1, CellCount)))
        for (int grid = 0; grid < _layout.gridCount(); ++grid)
            write(cells, slotOf(grid, {}) + position, 0);
}

std::optional<GeneratedPuzzle> MultiCover::generateIncompletedSudoku(int holes) {
    // The clock starts before the digging, so time spent there is taken from the thinning.
    const TimeBudget budget(_recipe.seconds);
    std::optional<GeneratedPuzzle> made = digUntilUnique(std::min(holes, _recipe.maxRandomHoles));
    if (made && holes > _recipe.maxRandomHoles) {
        // A given that had to stay still has to once others have gone, so a shared cell is offered only once.
        std::vector<int> order;
        for (const Cell cell : AllCellsByRow)
            for (int grid = 0; grid < _layout.gridCount(); ++grid)
                if (const int slot = _copies[slotOf(grid, cell)].front(); std::ranges::count(order, slot) == 0)
                    order.push_back(slot);
        // The limit applies to the thinning alone and is lifted afterwards, so that later searches
        // by this object can run to their end.
        setStepLimit(StepsPerGiven);
        thin(made->puzzle, order, {.budget = budget});
        setStepLimit(Unlimited);
        // Thinning was offered only the lowest slots, so the other copies still hold the digits
        // that it removed.
        copySharedCells(made->puzzle);
    }
    return finish(std::move(made));
}

void MultiCover::printSudoku(CellView cells) const {
    GridCover::printSudoku(cells);
    std::cout << '\n';
}

SudokuMulti2::DLX::DLX(const StopFlag& stop)
    : MultiCover(SudokuType::Multi2, {.maxRandomHoles = 53, .seconds = 8}, stop) {}

std::optional<Cell> SudokuMulti2::DLX::isUnionNode(Cell cell) const {
    const Cell last = layout().addressesOf(cell).back();
    // The last address is the cell itself unless grid 1 holds it too. The remainder by 9 turns the
    // address in grid 1 into a position within that grid.
    return last == cell ? std::nullopt : std::optional(Cell{last.x % GridSize, last.y % GridSize});
}

void SudokuMulti2::DLX::makeSudokuIncomplete(Cells& cells, int holes) {
    if (cells.size() == CellCount) {
        MultiCover::makeSudokuIncomplete(cells, holes);
        return;
    }
    const std::vector<int> order = randomOrder(CellCount);
    for (const int position : std::span(order).first(std::clamp(holes, 1, CellCount)))
        write(cells, position, 0);

    // Shared cells emptied through grid 0 already count for grid 1. If 50 holes are asked for and
    // 6 of them fell on shared cells, 44 are missing; cells already empty do not use up this
    // number.
    int missing = holes - (CellCount - countGivens(gridOf(cells, 1)));
    for (const int position : order) {
        if (missing > 0 && cells[CellCount + position] != 0) {
            write(cells, CellCount + position, 0);
            --missing;
        }
    }
}

SudokuMulti3::DLX::DLX(const StopFlag& stop) : MultiCover(SudokuType::Multi3, {.maxRandomHoles = 50}, stop) {}

SudokuMulti4::DLX::DLX(const StopFlag& stop) : MultiCover(SudokuType::Multi4, {.maxRandomHoles = 40}, stop) {}

/// Grid 3 closes the ring: its first three columns start with a box of grid 1 and go on through grid 2. Giving grid
/// 2 the digits of that box further up keeps them out of the cells between, where they would clash.
void SudokuMulti4::DLX::prepareGrid(Cells& cells, int grid) const {
    constexpr int Top = GridSize - BoxSize;
    // The box positions below hold only for the standard layout, so grids moved by
    // setSudokuPosition are completed without this help.
    if (grid != 2 || layout().cells() != BoardLayout::of(SudokuType::Multi4).cells())
        return;
    // For i = 0, the cells of grid 2 at x 6 and y 6 to 8 receive the digits of grid 1 at x 3 and y
    // 6 to 8 in random order. Grid 1 must be complete by then, which the default order 0, 1, 2, 3
    // ensures.
    for (int i = 0; i < BoxSize; ++i) {
        const std::vector<int> order = randomOrder(BoxSize);
        for (int j = 0; j < BoxSize; ++j)
            write(cells, slotOf(2, {Top + i, Top + j}), cells[slotOf(1, {BoxSize + i, Top + order[j]})]);
    }
}

SudokuMulti5::DLX::DLX(const StopFlag& stop) : MultiCover(SudokuType::Multi5, {.maxRandomHoles = 45}, stop) {}

} // namespace tilvaro
