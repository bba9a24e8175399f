#include "Solver/Techniques/AlmostLockedPairs.h"

namespace tilvaro {
namespace {

using enum SUDOKU_AREA;

/// The patterns that start at one bivalue cell.
class PivotSearch {
public:
    PivotSearch(CandidateModel& model, Cell pivot, _alp_data_* record)
        : _model(model),
          _pivot(pivot),
          _pair(model.candidates(pivot)),
          _holders(model.holdersOfAny(_pair).without(pivot)),
          _record(record) {}

    /// From the pivot's line into the box where its other holders lie.
    bool fromLine(SUDOKU_AREA lines) {
        const Unit line = Unit::through(_pivot, lines);
        const CellSet crossingCells = _holders & line.cells();
        const auto box = sharedUnit(crossingCells, Box);
        return box && (inSecondUnit(crossingCells, *box) || throughParallelLine(line, *box));
    }

    /// From the pivot's box into the line where its other holders lie.
    bool fromBox(SUDOKU_AREA lines) {
        const CellSet crossingCells = _holders & Unit::box(_pivot.box()).cells();
        const auto line = sharedUnit(crossingCells, lines);
        return line && exactly((_holders & line->cells()) - crossingCells).size() <= 1 &&
               inSecondUnit(crossingCells, *line);
    }

private:
    /// Those of `cells` that hold the pair and nothing else.
    CellSet exactly(CellSet cells) const {
        CellSet exact;
        for (const Cell cell : cells)
            if (_model.candidates(cell) == _pair)
                exact.insert(cell);
        return exact;
    }

    /// The crossing takes the digit that the pivot leaves, so the rest of `unit` has room only for the pivot's own.
    bool inSecondUnit(CellSet crossingCells, Unit unit) {
        const CellSet pattern = crossingCells.with(_pivot);
        const CellSet rest = (_holders & unit.cells()) - pattern;
        if (const CellSet twins = exactly(rest); !twins.empty()) {
            const Cell twin = inUnitOrder(unit, twins)[0];
            return conclude(pattern.with(twin), unit, rest.without(twin), _pair);
        }
        // A lone holder must repeat the pivot's digit, unless the pivot supplies that digit to this unit itself.
        const bool loneHolderIsBound =
            rest.size() == 1 && !unit.contains(_pivot) && _model.candidatesOfAny(crossingCells).containsAll(_pair);
        return loneHolderIsBound && conclude(pattern, unit, rest, _model.candidates(rest.first()) - _pair);
    }

    /// A parallel line with a pivot of its own puts the other digit into the box, which leaves none for the third line.
    bool throughParallelLine(Unit line, Unit box) {
        const int firstOfThree = line.index - line.index % BoxSize;
        for (Unit other{line.area, firstOfThree}; other.index < firstOfThree + BoxSize; ++other.index) {
            if (other == line)
                continue;
            const CellSet inside = _holders & other.cells() & box.cells();
            const CellSet outside = (_holders & other.cells()) - box.cells();
            const int twins = exactly(outside).size();
            if (twins > 1)
                return false;
            if (twins == 0 || outside.size() > 1 || inside.empty())
                continue;
            const CellSet pattern = _holders & (line.cells() | other.cells());
            if (conclude(pattern.with(_pivot), box, (_holders & box.cells()) - pattern, _pair))
                return true;
        }
        return false;
    }

    /// Takes `digits` from `targets`, each of which lies in `unit` and holds some of them.
    bool conclude(CellSet pattern, Unit unit, CellSet targets, DigitSet digits) {
        if (targets.empty() || digits.empty())
            return false;
        for (const Cell cell : targets)
            _model.removeAll(cell, digits);
        if (_record != nullptr) {
            for (const Cell cell : inUnitOrder(unit, targets))
                recordElimination(*_record, cell);
            recordDigits(*_record, digits);
            for (const Cell cell : pattern)
                recordCell(*_record, cell);
        }
        return true;
    }

    CandidateModel& _model;
    Cell _pivot;
    DigitSet _pair;
    CellSet _holders; ///< of either digit, the pivot aside
    _alp_data_* _record;
};

/// The row, the column and the box that `cells` share, as far as they do.
BoundedList<Unit, 3> sharedUnits(CellSet cells) {
    BoundedList<Unit, 3> units;
    for (const SUDOKU_AREA area : {Row, Column, Box})
        if (const auto unit = sharedUnit(cells, area))
            units.push_back(*unit);
    return units;
}

bool removePair(CandidateModel& model, CellSet cells, DigitSet pair) {
    return !(model.removeFromAll(cells, pair.first()) | model.removeFromAll(cells, pair.last())).empty();
}

bool meetEarlierGroup(CandidateModel& model, CellSet group, CellSet earlier, DigitSet pair) {
    if (const CellSet common = group & earlier; !common.empty())
        return common.size() == 1 && removePair(model, common, pair);
    return std::ranges::any_of(sharedUnits(group | earlier),
                               [&](Unit unit) { return removePair(model, unit.cells() - group - earlier, pair); });
}

} // namespace

bool AlmostLockedPairs::alp(CandidateModel& model, _solve_solution_data_* stats, _alp_data_* record) {
    for (const Cell pivot : model.bivalueCells()) {
        if (searchALPCol(model, pivot, record) || searchALPRow(model, pivot, record) ||
            searchALPBox(model, pivot, Column, record) || searchALPBox(model, pivot, Row, record)) {
            countStep(stats, SudokuSkillType::Alp);
            return true;
        }
    }
    return false;
}

bool AlmostLockedPairs::searchALPCol(CandidateModel& model, Cell pivot, _alp_data_* record) {
    return PivotSearch(model, pivot, record).fromLine(Column);
}

bool AlmostLockedPairs::searchALPRow(CandidateModel& model, Cell pivot, _alp_data_* record) {
    return PivotSearch(model, pivot, record).fromLine(Row);
}

bool AlmostLockedPairs::searchALPBox(CandidateModel& model, Cell pivot, SUDOKU_AREA lines, _alp_data_* record) {
    return PivotSearch(model, pivot, record).fromBox(lines);
}

bool AlmostLockedPairs::alp2(CandidateModel& model) {
    const CellSet bivalue = model.bivalueCells();
    for (const DigitSet pair : DigitPairs) {
        std::vector<CellSet> history;
        for (const Cell cell : bivalue& model.holdersOfAll(pair))
            if (searchALP(model, {cell}, pair, history))
                return true;
    }
    return false;
}

bool AlmostLockedPairs::searchALP(CandidateModel& model, CellSet group, DigitSet pair, std::vector<CellSet>& history) {
    const auto units = sharedUnits(group);
    const bool isCrossing = units.size() >= 2;
    if (!isCrossing || std::ranges::find(history, group) != history.end())
        return false;

    const CellSet others = model.holdersOfAny(pair) - group;
    for (const Unit unit : units)
        if (const CellSet rest = others & unit.cells();
            rest.size() == 1 && !model.removeAll(rest.first(), ~pair).empty())
            return true;
    if (std::ranges::any_of(history, [&](CellSet earlier) { return meetEarlierGroup(model, group, earlier, pair); }))
        return true;

    history.push_back(group);
    return std::ranges::any_of(units,
                               [&](Unit unit) { return searchALP(model, others & unit.cells(), pair, history); });
}

bool AlmostLockedPairs::isUnitsContainOnlyOneNum(const CandidateModel& model, CellSet cells, DigitSet pair) {
    const auto column = sharedUnit(cells, Column);
    if (!column)
        return false;
    const CellSet rest = (model.holdersOfAny(pair) & column->cells()) - cells;
    return rest.size() == 1 && model.candidates(rest.first()) == pair;
}

} // namespace tilvaro
