/*
 * Turns a finder's records into the cell and digit pairs to strike out. Some records list their
 * eliminations, and listedTargets only unpacks those; for the others the targets are worked out
 * from the pattern by adding and subtracting sets of cells. placementOf covers the chain that
 * proves a digit instead.
 */
#include "Hint/Targets.h"

namespace tilvaro {
namespace {

DigitSet firstDigits(const Ints<GridSize>& digits, int count) {
    DigitSet set;
    for (int i = 0; i < count; ++i)
        set.insert(digits[i]);
    return set;
}

template <class Record>
Targets inEveryListedCell(const Record& record, DigitSet digits) {
    return eachIn(listedCells(record.elimX, record.elimY, record.elimCount), digits);
}

template <class Record>
Targets everyDigitInEveryCell(const Record& record) {
    return inEveryListedCell(record, firstDigits(record.digits, record.digitCount));
}

template <class Record, std::size_t Capacity>
Targets oneDigitInEachCell(const Record& record, const Ints<Capacity>& digits) {
    Targets targets;
    // Stops at the shorter of the record's count and the digit list. A digit of 0 marks an entry
    // without a target.
    for (int i = 0; i < record.elimCount && i < std::ssize(digits); ++i)
        if (digits[i] != 0)
            targets.push_back({{record.elimX[i], record.elimY[i]}, digits[i]});
    return targets;
}

} // namespace

CellSet subsetCells(const _number_set_data_& subset) {
    CellSet cells;
    for (int i = 0; i < subset.cellCount; ++i)
        cells.insert(patternCell(subset, i));
    return cells;
}

DigitSet subsetDigits(const _number_set_data_& subset) {
    // A subset has as many digits as cells, so the cell count bounds both lists.
    return firstDigits(subset.digits, subset.cellCount);
}

std::optional<Unit> subsetUnit(const _number_set_data_& subset) {
    if (subset.area == SUDOKU_AREA::None)
        return std::nullopt;
    // The first cell is enough to find the unit, because all cells of the subset share it.
    return Unit::through(patternCell(subset, 0), subset.area);
}

CellSet fishBase(const _fish_data_& fish) {
    // Without an area neither test holds, and the base is empty.
    return cellsWhere([&fish](Cell cell) {
        return (fish.area == SUDOKU_AREA::Row && fish.baseRows[cell.y] != 0) ||
               (fish.area == SUDOKU_AREA::Column && fish.baseCols[cell.x] != 0);
    });
}

Targets lockedTargets(Unit confining, Unit other, int digit) {
    // When a box confines the digit to a row, the row's 9 cells less the 3 shared ones leave 6
    // targets.
    return eachIn(other.cells() - confining.cells(), {digit});
}

Targets nakedSubsetTargets(const _number_set_data_& subset) {
    const std::optional<Unit> unit = subsetUnit(subset);
    // The subset's digits go from the rest of the unit, and its own cells are spared.
    return unit ? eachIn(unit->cells() - subsetCells(subset), subsetDigits(subset)) : Targets{};
}

Targets hiddenSubsetTargets(const _number_set_data_& subset) {
    // The reverse of the naked case: a hidden pair of 4 and 7 strikes the other seven digits from
    // its own two cells.
    return eachIn(subsetCells(subset), ~subsetDigits(subset));
}

Targets fishTargets(const _fish_data_& fish, CellSet possible) {
    const CellSet base = fishBase(fish);
    CellSet cover;
    // Two base rows with the digit possible in the same two columns give 18 cover cells. Taking
    // away the 4 that lie in the base rows leaves 14.
    for (const Cell cell : base& possible)
        cover |= Unit::through(cell, crossing(fish.area)).cells();
    return eachIn(cover - base, {fish.digit});
}

Targets skyscraperTargets(const PatternData& pattern) {
    // Relies on the record's order: cells 0 and 3 are the ends that a target must see.
    return eachIn(commonPeersOf({patternCell(pattern, 0), patternCell(pattern, 3)}), {pattern.digit});
}

Targets kiteTargets(const PatternData& pattern) {
    const Cell a = patternCell(pattern, 2);
    const Cell b = patternCell(pattern, 3);
    // The other two corners of the rectangle between the cells: (2,7) and (6,1) give (2,1) and
    // (6,7).
    return {{{a.x, b.y}, pattern.digit}, {{b.x, a.y}, pattern.digit}};
}

Targets listedTargets(const _fish_data_& fish) {
    return inEveryListedCell(fish, {fish.digit});
}

Targets listedTargets(const _unique_rectangle_data_& rectangle) {
    return everyDigitInEveryCell(rectangle);
}

Targets listedTargets(const _unique_loop_data_& loop) {
    return oneDigitInEachCell(loop, loop.digits);
}

Targets listedTargets(const CellPatternData& pattern) {
    return everyDigitInEveryCell(pattern);
}

Targets listedTargets(const _alp_data_& pair) {
    return everyDigitInEveryCell(pair);
}

Targets listedTargets(const _xchain_data_& chain) {
    return inEveryListedCell(chain, {chain.digit});
}

Targets listedTargets(const _aic_data_& chain) {
    return oneDigitInEachCell(chain, chain.elimDigit);
}

std::optional<Candidate> placementOf(const _aic_data_& chain) {
    // For a proven digit the first elimination entry holds the cell to fill, so exactly one entry
    // is required.
    if (chain.digit == 0 || chain.elimCount != 1)
        return std::nullopt;
    return Candidate{{chain.elimX[0], chain.elimY[0]}, chain.digit};
}

} // namespace tilvaro
