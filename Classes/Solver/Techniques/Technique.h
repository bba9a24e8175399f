#pragma once

#include "Solver/CandidateModel.h"
#include "Solver/Records.h"
#include "Solver/SolveStatistics.h"

#include <optional>

namespace tilvaro {

// A finder takes the model, the statistics and a result record; either record may be null. It stops at the first
// pattern of its scan order that removes something, removes that from the model and returns true. Otherwise it
// changes nothing. No finder relies on simpler techniques having been exhausted.

/// For i = 0..8, unit i of each of the three kinds in turn.
constexpr std::array<Unit, UnitCount> unitsInterleaved(SUDOKU_AREA first, SUDOKU_AREA second) {
    std::array<Unit, UnitCount> units;
    auto* next = units.begin();
    for (int index = 0; index < GridSize; ++index)
        for (const SUDOKU_AREA area : {first, second, SUDOKU_AREA::Box})
            *next++ = {area, index};
    return units;
}

inline constexpr auto UnitsColumnFirst = unitsInterleaved(SUDOKU_AREA::Column, SUDOKU_AREA::Row);
inline constexpr auto UnitsRowFirst = unitsInterleaved(SUDOKU_AREA::Row, SUDOKU_AREA::Column);

/// The 36 pairs of digits in lexicographic order.
inline constexpr auto DigitPairs = [] {
    std::array<DigitSet, 36> pairs;
    auto* next = pairs.begin();
    for (int low = 1; low < GridSize; ++low)
        for (int high = low + 1; high <= GridSize; ++high)
            *next++ = {low, high};
    return pairs;
}();

/// The unit of that kind in which all of `cells` lie, if they are not none and there is one.
constexpr std::optional<Unit> sharedUnit(CellSet cells, SUDOKU_AREA area) {
    if (cells.empty())
        return std::nullopt;
    const Unit unit = Unit::through(cells.first(), area);
    return unit.cells().containsAll(cells) ? std::optional(unit) : std::nullopt;
}

/// Those of `cells` that lie in the unit, by position.
constexpr BoundedList<Cell, GridSize> inUnitOrder(Unit unit, CellSet cells) {
    BoundedList<Cell, GridSize> ordered;
    for (int position = 0; position < GridSize; ++position)
        if (cells.contains(unit.cell(position)))
            ordered.push_back(unit.cell(position));
    return ordered;
}

/// Those of `cells` that would be left with a candidate if they lost one.
inline CellSet withChoice(const CandidateModel& model, CellSet cells) {
    for (const Cell cell : CellSet(cells))
        if (model.count(cell) < 2)
            cells.erase(cell);
    return cells;
}

/// Calls `search` with each candidate of each cell that has a choice, in buffer order, until it returns true.
template <class Search>
bool searchFromEachCandidate(const CandidateModel& model, Search search) {
    for (const Cell cell : withChoice(model, CellSet::all()))
        for (const int digit : model.candidates(cell))
            if (search(Candidate{cell, digit}))
                return true;
    return false;
}

/// Appends to a record's list of cells, unless it is full.
template <std::size_t Capacity>
constexpr void appendCell(Ints<Capacity>& xs, Ints<Capacity>& ys, std::int32_t& count, Cell cell) {
    if (count >= static_cast<int>(Capacity))
        return;
    xs[count] = cell.x;
    ys[count] = cell.y;
    ++count;
}

template <class Record>
constexpr void recordCell(Record& record, Cell cell) {
    appendCell(record.cellX, record.cellY, record.cellCount, cell);
}

template <class Record>
constexpr void recordElimination(Record& record, Cell cell) {
    appendCell(record.elimX, record.elimY, record.elimCount, cell);
}

template <class Record>
constexpr void recordEliminations(Record& record, CellSet cells) {
    for (const Cell cell : cells)
        recordElimination(record, cell);
}

template <class Record>
constexpr void recordDigit(Record& record, int digit) {
    if (record.digitCount < std::ssize(record.digits))
        record.digits[record.digitCount++] = digit;
}

template <class Record>
constexpr void recordDigits(Record& record, DigitSet digits) {
    for (const int digit : digits)
        recordDigit(record, digit);
}

/// Fills a record's list of a fixed number of cells.
template <std::size_t Count>
constexpr void storeCells(Ints<Count>& xs, Ints<Count>& ys, const std::array<Cell, Count>& cells) {
    for (std::size_t i = 0; i < Count; ++i) {
        xs[i] = cells[i].x;
        ys[i] = cells[i].y;
    }
}

} // namespace tilvaro
