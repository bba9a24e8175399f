#pragma once

#include "Core/Grid/Unit.h"
#include "Solver/BoundedList.h"

#include <cstdint>
#include <span>

namespace tilvaro {

/// A puzzle part way through a solve. Every candidate is kept three ways, since each technique asks one of three
/// questions:
///
///     candidates(cell)          which digits can go here?
///     positions(unit, digit)    where in this unit can the digit go?
///     holders(digit)            where on the grid can the digit go?
///
/// A solved cell has no candidates. An empty cell that has none is a contradiction.
class CandidateModel {
public:
    /// For each digit 1..9, its positions in one unit. Entry 0 is unused.
    using DigitPositions = std::array<PositionSet, GridSize + 1>;

    /// Ascending at first; each placement then moves the last member into the gap. The subset search follows this
    /// order.
    using UnitList = BoundedList<std::int8_t, GridSize>;

    /// An empty grid, in which every digit can go everywhere.
    CandidateModel();

    /// Every candidate that the digits of `grid` leave.
    explicit CandidateModel(const Grid& grid);

    /// Exactly the given candidates: a player's notes, say.
    explicit CandidateModel(const CandidateGrid& candidates);

    const Grid& grid() const { return _grid; }
    CandidateGrid toCandidateGrid() const;

    DigitSet candidates(Cell cell) const { return at(_candidates, cell); }
    int count(Cell cell) const { return candidates(cell).size(); }
    bool holds(Cell cell, int digit) const { return candidates(cell).contains(digit); }
    PositionSet positions(Unit unit, int digit) const { return _positions[unit.id()][digit]; }
    CellSet holders(int digit) const { return _holders[digit]; }

    /// The cells that hold any of `digits`.
    CellSet holdersOfAny(DigitSet digits) const;

    /// The cells that hold all of `digits`.
    CellSet holdersOfAll(DigitSet digits) const;

    /// The digits that any of `cells` holds.
    DigitSet candidatesOfAny(CellSet cells) const;

    /// The cells that have exactly two candidates.
    CellSet bivalueCells() const;

    /// Whether the digit has exactly two positions in the unit, one of which must be true.
    bool isConjugate(Unit unit, int digit) const { return positions(unit, digit).size() == 2; }

    /// The other end of the conjugate pair to which `cell` belongs.
    Cell conjugateOf(Cell cell, Unit unit, int digit) const {
        return unit.cell(positions(unit, digit).without(unit.positionOf(cell)).first());
    }

    const UnitList& missingDigits(Unit unit) const { return _missingDigits[unit.id()]; }
    const UnitList& emptyPositions(Unit unit) const { return _emptyPositions[unit.id()]; }

    /// Whole tables: the candidates of every cell, and the positions in the nine units of one kind.
    const GridOf<DigitSet>& candidatesBit() const { return _candidates; }
    std::span<const DigitPositions, GridSize> numPos(SUDOKU_AREA area) const {
        return std::span(_positions).subspan(Unit{area, 0}.id()).first<GridSize>();
    }

    /// Takes the digit from the cell. False when the cell did not hold it.
    bool remove(Cell cell, int digit) {
        if (!holds(cell, digit))
            return false;
        at(_candidates, cell).erase(digit);
        removePosition(cell, digit);
        return true;
    }

    /// Takes the digit from those of `cells` that hold it, and returns these.
    CellSet removeFromAll(CellSet cells, int digit);

    /// Takes those of `digits` that it holds from the cell, and returns these.
    DigitSet removeAll(Cell cell, DigitSet digits);

    /// The half of `remove` that concerns the units. Alone it leaves the model inconsistent.
    void removePosition(Cell cell, int digit) {
        for (const Unit unit : unitsOf(cell))
            _positions[unit.id()][digit].erase(unit.positionOf(cell));
        _holders[digit].erase(cell);
    }

    /// Solves the cell and takes the digit from its peers, but for the `spared` ones. Nothing is validated.
    void place(Cell cell, int digit, CellSet spared = {});

    /// Whether the three views agree.
    bool isConsistent() const;

private:
    void add(Cell cell, int digit);
    /// Every unit misses every digit and has every position empty, in ascending order.
    void listAllMissing();

    Grid _grid{};
    GridOf<DigitSet> _candidates{};
    std::array<DigitPositions, UnitCount> _positions{};
    std::array<CellSet, GridSize + 1> _holders{};
    std::array<UnitList, UnitCount> _missingDigits{};
    std::array<UnitList, UnitCount> _emptyPositions{};
};

} // namespace tilvaro
