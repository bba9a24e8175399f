/*
 * Keeps a puzzle's candidates in three tables (by cell, by unit and by digit) together with two
 * lists per unit of what is still missing and empty. The constructors build the tables through
 * `add`, and later changes go through `remove`, so the tables move together. The unit lists are
 * separate from both: the constructors fill them and `place` shortens them, while removing a
 * candidate leaves them alone. The set queries read the tables and change nothing.
 */
#include "Solver/CandidateModel.h"

namespace tilvaro {

void CandidateModel::listAllMissing() {
    UnitList digits{};
    UnitList positions{};
    for (std::int8_t i = 0; i < GridSize; ++i) {
        digits.push_back(static_cast<std::int8_t>(i + 1));
        positions.push_back(i);
    }
    _missingDigits.fill(digits);
    _emptyPositions.fill(positions);
}

CandidateModel::CandidateModel() {
    for (auto& column : _candidates)
        column.fill(DigitSet::all());
    for (DigitPositions& positions : _positions)
        positions.fill(PositionSet::all());
    _holders.fill(CellSet::all());
    listAllMissing();
}

// As placing the givens one by one would leave it, lists in the same order included, but each candidate is set once
// rather than set and taken away again: grading makes thousands of models for every puzzle that it keeps.
CandidateModel::CandidateModel(const Grid& grid) {
    // The lists must be full before the givens are read, because `swapOut` can only take out what
    // a list holds.
    listAllMissing();

    std::array<DigitSet, UnitCount> placed{};
    for (const Cell cell : AllCells) {
        const int digit = at(grid, cell);
        if (digit == 0)
            continue;
        at(_grid, cell) = digit;
        for (const Unit unit : unitsOf(cell)) {
            // The order depends on the order of removal. From 1 to 9, taking out 3 gives 1 2 9 4 5
            // 6 7 8, and then taking out 9 gives 1 2 8 4 5 6 7. A digit that a unit already lost
            // is ignored.
            _missingDigits[unit.id()].swapOut(static_cast<std::int8_t>(digit));
            _emptyPositions[unit.id()].swapOut(static_cast<std::int8_t>(unit.positionOf(cell)));
            placed[unit.id()].insert(digit);
        }
    }
    // Needs a second pass: `placed` is complete only once every given has been read, and a
    // candidate added too early would have to be taken away again.
    for (const Cell cell : AllCells) {
        if (at(_grid, cell) != 0)
            continue;
        DigitSet open = DigitSet::all();
        for (const Unit unit : unitsOf(cell))
            open -= placed[unit.id()];
        for (const int digit : open)
            add(cell, digit);
    }
}

CandidateModel::CandidateModel(const CandidateGrid& candidates) {
    for (const Cell cell : AllCells) {
        at(_grid, cell) = digitOf(at(candidates, cell));
        for (const int digit : candidatesOf(at(candidates, cell)))
            add(cell, digit);
    }
    // Runs after the loop above because it reads the solved digits of whole units from `_grid`.
    // Positions are listed in ascending order here, whatever order the cells were solved in.
    for (const Unit unit : AllUnits) {
        DigitSet missing = DigitSet::all();
        for (std::int8_t position = 0; position < GridSize; ++position) {
            if (const int digit = at(_grid, unit.cell(position)); digit != 0)
                missing.erase(digit);
            else
                _emptyPositions[unit.id()].push_back(position);
        }
        for (const int digit : missing)
            _missingDigits[unit.id()].push_back(static_cast<std::int8_t>(digit));
    }
}

CandidateGrid CandidateModel::toCandidateGrid() const {
    CandidateGrid result;
    for (const Cell cell : AllCells)
        at(result, cell) = at(_grid, cell) != 0 ? solvedCell(at(_grid, cell)) : openCell(candidates(cell));
    return result;
}

CellSet CandidateModel::holdersOfAny(DigitSet digits) const {
    CellSet cells;
    for (const int digit : digits)
        cells |= holders(digit);
    return cells;
}

CellSet CandidateModel::holdersOfAll(DigitSet digits) const {
    // Starting from all cells means that an empty set of digits returns the whole grid.
    CellSet cells = CellSet::all();
    for (const int digit : digits)
        cells &= holders(digit);
    return cells;
}

DigitSet CandidateModel::candidatesOfAny(CellSet cells) const {
    DigitSet digits;
    for (const Cell cell : cells)
        digits |= candidates(cell);
    return digits;
}

// Counts the candidates of all cells at once, with three sets as a counter that stops at three. A
// cell with 2, 5 and 7 enters `oneOrMore` at 2, `twoOrMore` at 5 and `threeOrMore` at 7, so the
// final subtraction drops it.
CellSet CandidateModel::bivalueCells() const {
    CellSet oneOrMore;
    CellSet twoOrMore;
    CellSet threeOrMore;
    for (const int digit : DigitSet::all()) {
        // The highest set is updated first. In the opposite order a single digit would carry a
        // cell through all three sets in one turn.
        threeOrMore |= twoOrMore & holders(digit);
        twoOrMore |= oneOrMore & holders(digit);
        oneOrMore |= holders(digit);
    }
    return twoOrMore - threeOrMore;
}

CellSet CandidateModel::removeFromAll(CellSet cells, int digit) {
    // Narrowing to the holders first makes the returned set exactly the cells that changed. It is
    // a copy, so the loop can shrink `_holders` while walking it.
    const CellSet losers = cells & holders(digit);
    for (const Cell cell : losers)
        remove(cell, digit);
    return losers;
}

DigitSet CandidateModel::removeAll(Cell cell, DigitSet digits) {
    const DigitSet lost = digits & candidates(cell);
    for (const int digit : lost)
        remove(cell, digit);
    return lost;
}

void CandidateModel::place(Cell cell, int digit, CellSet spared) {
    // The cell gives up all its candidates, including `digit`, because a solved cell must hold
    // none; `isConsistent` checks for that.
    removeAll(cell, DigitSet::all());
    removeFromAll(peersOf(cell) - spared, digit);
    at(_grid, cell) = digit;
    for (const Unit unit : unitsOf(cell)) {
        _missingDigits[unit.id()].swapOut(static_cast<std::int8_t>(digit));
        _emptyPositions[unit.id()].swapOut(static_cast<std::int8_t>(unit.positionOf(cell)));
    }
}

// Compares each cell and digit with `_holders` and with the positions in the cell's units. The
// lists of missing digits and empty positions are not compared, and an empty cell without
// candidates passes as long as the tables agree on it.
bool CandidateModel::isConsistent() const {
    for (const Cell cell : AllCells) {
        if (at(_grid, cell) != 0 && !candidates(cell).empty())
            return false;
        for (const int digit : DigitSet::all()) {
            const bool held = holds(cell, digit);
            const auto agrees = [&](Unit unit) {
                return positions(unit, digit).contains(unit.positionOf(cell)) == held;
            };
            if (holders(digit).contains(cell) != held || !std::ranges::all_of(unitsOf(cell), agrees))
                return false;
        }
    }
    return true;
}

void CandidateModel::add(Cell cell, int digit) {
    at(_candidates, cell).insert(digit);
    for (const Unit unit : unitsOf(cell))
        _positions[unit.id()][digit].insert(unit.positionOf(cell));
    _holders[digit].insert(cell);
}

} // namespace tilvaro
