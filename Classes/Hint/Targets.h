#pragma once

#include "Solver/Records.h"

#include <algorithm>
#include <optional>
#include <vector>

// The candidates that a finding rules out, whether or not they are noted. The explanation and the applier of a hint
// both ask here, so what the player is shown is what gets done.

namespace tilvaro {

using Targets = std::vector<Candidate>;

template <class Predicate>
CellSet cellsWhere(Predicate holds) {
    CellSet cells;
    for (const Cell cell : AllCells)
        if (holds(cell))
            cells.insert(cell);
    return cells;
}

/// The first `count` cells of a record's lists, in their order.
template <std::size_t Capacity>
std::vector<Cell> listedCells(const Ints<Capacity>& xs, const Ints<Capacity>& ys, int count = Capacity) {
    std::vector<Cell> cells;
    cells.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        cells.push_back({xs[i], ys[i]});
    return cells;
}

template <class Record>
Cell patternCell(const Record& record, int index) {
    return {record.cellX[index], record.cellY[index]};
}

/// Each of the digits in each of the cells.
template <class Cells = CellSet>
Targets eachIn(const Cells& cells, DigitSet digits) {
    Targets targets;
    for (const Cell cell : cells)
        for (const int digit : digits)
            targets.push_back({cell, digit});
    return targets;
}

CellSet subsetCells(const _number_set_data_& subset);
DigitSet subsetDigits(const _number_set_data_& subset);

/// Nothing when the record names no kind of unit.
std::optional<Unit> subsetUnit(const _number_set_data_& subset);

/// The cells of the base lines.
CellSet fishBase(const _fish_data_& fish);

/// For a digit that one unit confines to its crossing with another.
Targets lockedTargets(Unit confining, Unit other, int digit);

Targets nakedSubsetTargets(const _number_set_data_& subset);
Targets hiddenSubsetTargets(const _number_set_data_& subset);

/// A basic fish does not list its cover lines. They follow from the cells in which its digit is `possible`.
Targets fishTargets(const _fish_data_& fish, CellSet possible);

Targets skyscraperTargets(const PatternData& pattern);
Targets kiteTargets(const PatternData& pattern);

// The records that list their eliminations.

Targets listedTargets(const _fish_data_& fish);
Targets listedTargets(const _unique_rectangle_data_& rectangle);
Targets listedTargets(const _unique_loop_data_& loop);
Targets listedTargets(const CellPatternData& pattern);
Targets listedTargets(const _alp_data_& pair);
Targets listedTargets(const _xchain_data_& chain);
Targets listedTargets(const _aic_data_& chain);

/// The digit that a chain proves, if it proves one.
std::optional<Candidate> placementOf(const _aic_data_& chain);

} // namespace tilvaro
