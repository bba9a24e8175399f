/*
 * Holds one puzzle's rules in a form that boards can query. The constructor derives regions, units
 * and cages from the board data once, and the queries then only read them. Marks, signs and bars
 * are looked up in the data on demand, each guarded by the type, because the same extra values
 * mean different things in different variants.
 */
#include "Rules/VariantRules.h"

#include <algorithm>
#include <cstdlib>

namespace tilvaro {
namespace {

constexpr int FirstKindMark = 1;
constexpr int SecondKindMark = 2;

bool holds(const Region& region, Cell cell) {
    return std::ranges::find(region, cell) != region.end();
}

Cage cageOf(const Region& region, const BoardData& data) {
    Cage cage;
    for (const Cell cell : region)
        cage.total += data.answerAt(cell);
    // The key puts the largest y first and then the smallest x: of {2, 5}, {1, 5} and {0, 4} it
    // picks {1, 5}. The region must not be empty, which numberedRegions ensures.
    cage.labelCell = std::ranges::min(region, {}, [](Cell cell) { return std::pair(-cell.y, cell.x); });
    return cage;
}

} // namespace

VariantRules::VariantRules(BoardData data) : _data(std::move(data)) {
    const SudokuType type = _data.type();
    const bool hasOwnRegions = type == SudokuType::Killer || type == SudokuType::Jigsaw;
    _regions = hasOwnRegions ? numberedRegions(_data.extraGrid()) : extraRegions(type);
    _units = type == SudokuType::Jigsaw ? lineRegions() : layout().units();
    // The variant's regions must come last, since relatedCells takes the ordinary units from the
    // front of the list.
    _units.insert(_units.end(), _regions.begin(), _regions.end());
    if (type == SudokuType::Killer)
        for (const Region& region : _regions)
            _cages.push_back(cageOf(region, _data));
}

Region VariantRules::region(int index) const {
    return index >= 0 && index < std::ssize(_regions) ? _regions[index] : Region{};
}

// A cell can lie in several regions: the centre of an X board is on both diagonals and gives 0 and
// 1.
std::vector<int> VariantRules::regionsAt(Cell cell) const {
    std::vector<int> indexes;
    for (int index = 0; index < std::ssize(_regions); ++index)
        if (holds(_regions[index], cell))
            indexes.push_back(index);
    return indexes;
}

std::vector<Cell> VariantRules::knightTargets(Cell cell) const {
    std::vector<Cell> targets;
    if (_data.type() != SudokuType::AntiKnight || !cell.isOnGrid())
        return targets;
    for (const Step step : KnightSteps)
        if (const Cell target = cell + step; target.isOnGrid())
            targets.push_back(target);
    return targets;
}

std::vector<Cell> VariantRules::relatedCells(Cell cell) const {
    const SudokuType type = _data.type();
    if (!layout().contains(cell) || type == SudokuType::Sudoku8 || type == SudokuType::Inequality ||
        type == SudokuType::Training)
        return {};

    // The units are searched by equality, so the cell is replaced by the one that the layout lists
    // at its index.
    const Cell own = layout().cells()[layout().indexOf(cell)];
    std::vector<Cell> related;
    const auto appendUnits = [&](std::span<const Region> units) {
        for (const Region& unit : units)
            if (holds(unit, own))
                for (const Cell member : unit)
                    if (!holds(related, member))
                        related.push_back(member);
    };
    // A jigsaw's pieces stand in for the boxes; what other variants add comes after the ordinary peers.
    const size_t ordinary = layout().units().size();
    const std::span<const Region> units(_units);
    // A jigsaw's 18 lines and nine pieces fill the same 27 places as rows, columns and boxes, so
    // its pieces are sorted in with the ordinary peers.
    appendUnits(units.first(std::min(ordinary, units.size())));
    std::ranges::sort(related);
    // Only cells not yet listed are added, after the sorted part, so the result as a whole need
    // not be sorted.
    appendUnits(_regions);
    return related;
}

int VariantRules::markAt(Cell cell) const {
    return cell.isOnGrid() ? _data.extraValue(cell.bufferIndex()) : 0;
}

bool VariantRules::isOddItem(Cell cell) const {
    return (_data.type() == SudokuType::Odd && markAt(cell) != 0) ||
           (_data.type() == SudokuType::OddEven && markAt(cell) == FirstKindMark);
}

bool VariantRules::isEvenItem(Cell cell) const {
    return (_data.type() == SudokuType::Even && markAt(cell) != 0) ||
           (_data.type() == SudokuType::OddEven && markAt(cell) == SecondKindMark);
}

bool VariantRules::hasBar(Cell cell, Cell neighbour) const {
    // Compares the answers, not what is on the board, so bars stay put while the player types.
    return _data.type() == SudokuType::Consecutive && cell.isOnGrid() && neighbour.isOnGrid() &&
           std::abs(_data.answerAt(cell) - _data.answerAt(neighbour)) == 1;
}

int VariantRules::signAt(Cell cell, int side) const {
    if (_data.type() != SudokuType::Inequality || !cell.isOnGrid())
        return 0;
    // Each cell has four consecutive values, one per side: buffer index 10 and side 3 read value
    // 43.
    return _data.extraValue(cell.bufferIndex() * static_cast<int>(SideSteps.size()) + side);
}

bool VariantRules::isComplete(std::span<const CellState> cells) const {
    return std::ranges::all_of(layout().cells(), [&](Cell cell) {
        const CellState& state = cells[layout().indexOf(cell)];
        // The test against 0 keeps an empty cell from matching an answer of 0.
        const bool isRight = state.digit() != 0 && state.digit() == _data.answerAt(cell);
        return isMasked(cell) || (!state.inNotesMode && (state.owner != CellOwner::Player || isRight));
    });
}

} // namespace tilvaro
