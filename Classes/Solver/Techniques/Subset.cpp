/*
 * Finds, applies and records a single subset: n cells of a unit with n digits between them, or n
 * digits confined to n cells. Subset::find runs a UnitSearch on one unit after another and stops
 * at the first subset that would remove something. The search only reads the model; the caller
 * passes the result to applyTo to change it or to toRecord to describe it.
 */
#include "Solver/Techniques/Subset.h"

#include "Core/Grid/CombinationSupport.h"

namespace tilvaro {
namespace {

/// The search in one unit. It reads each combination of indices twice: as entries of the unit's list of empty cells
/// for a naked subset, and as entries of its list of missing digits for a hidden one.
class UnitSearch {
public:
    // Model and lists are held by reference, so a search must not outlive its model, nor the model
    // change while it runs.
    UnitSearch(const CandidateModel& model, Unit unit, int size)
        : _model(model),
          _unit(unit),
          _size(size),
          _cells(model.emptyPositions(unit)),
          _digits(model.missingDigits(unit)) {}

    std::optional<Subset> find(bool naked, bool hidden) const {
        // An index has to be valid in both lists, hence the smaller size. A subset that takes up
        // all of them has nothing to remove: with three empty cells, a triple leaves no other
        // cell.
        const int count = std::min(_cells.size(), _digits.size());
        if (count <= _size)
            return std::nullopt;

        PositionSet smallCells;
        PositionSet rareDigits;
        for (int index = 0; index < count; ++index) {
            // A cell with more candidates than the subset has digits can't belong to it: {1, 2, 5}
            // is no part of a pair. A kind that wasn't asked for leaves its set empty, so no
            // combination passes for it below.
            if (naked && candidatesAt(index).size() <= _size)
                smallCells.insert(index);
            if (hidden && positionsOf(index).size() <= _size)
                rareDigits.insert(index);
        }
        if (smallCells.size() < _size && rareDigits.size() < _size)
            return std::nullopt;

        for (const PositionSet indices : CombinationSupport::C(count, _size)) {
            if (smallCells.containsAll(indices))
                if (auto subset = nakedSubset(indices))
                    return subset;
            if (rareDigits.containsAll(indices))
                if (auto subset = hiddenSubset(indices))
                    return subset;
        }
        return std::nullopt;
    }

private:
    DigitSet candidatesAt(int index) const { return _model.candidates(_unit.cell(_cells[index])); }
    PositionSet positionsOf(int index) const { return _model.positions(_unit, _digits[index]); }

    std::optional<Subset> nakedSubset(PositionSet indices) const {
        DigitSet digits;
        for (const int index : indices)
            digits |= candidatesAt(index);
        // The cells {1, 2}, {2, 3} and {1, 3} pass as a triple, since their union is {1, 2, 3}.
        if (digits.size() != _size)
            return std::nullopt;

        Subset subset{_unit};
        for (const int index : indices)
            subset.positions.insert(_cells[index]);
        PositionSet holders;
        for (const int digit : digits) {
            subset.digits.push_back(digit);
            holders |= _model.positions(_unit, digit);
        }
        // If no other cell of the unit holds one of the digits, there is nothing to remove and the
        // search goes on.
        return subset.positions.containsAll(holders) ? std::nullopt : std::optional(subset);
    }

    std::optional<Subset> hiddenSubset(PositionSet indices) const {
        PositionSet positions;
        for (const int index : indices)
            positions |= positionsOf(index);
        if (positions.size() != _size)
            return std::nullopt;

        Subset subset{_unit, positions, {}, true};
        // What remains after the subset's own digits are erased is what applying it would remove.
        // If nothing remains, the cells already hold just these digits.
        DigitSet others = _model.candidatesOfAny(_unit.cells(positions));
        for (const int index : indices) {
            subset.digits.push_back(_digits[index]);
            others.erase(_digits[index]);
        }
        return others.empty() ? std::nullopt : std::optional(subset);
    }

    const CandidateModel& _model;
    Unit _unit;
    int _size;
    const CandidateModel::UnitList& _cells;
    const CandidateModel::UnitList& _digits;
};

} // namespace

std::optional<Subset> Subset::find(const CandidateModel& model, int size, bool naked, bool hidden) {
    for (const Unit unit : UnitsColumnFirst)
        if (auto subset = UnitSearch(model, unit, size).find(naked, hidden))
            return subset;
    return std::nullopt;
}

bool Subset::applyTo(CandidateModel& model) const {
    DigitSet own;
    for (const int digit : digits)
        own.insert(digit);
    DigitSet lost;
    // A naked pair at positions 0 and 3 clears its digits from the seven other positions; a hidden
    // one clears all other digits from those two.
    for (const int position : isHidden ? positions : ~positions)
        lost |= model.removeAll(unit.cell(position), isHidden ? ~own : own);
    return !lost.empty();
}

_number_set_data_ Subset::toRecord() const {
    _number_set_data_ record{.isHidden = isHidden, .area = unit.area};
    for (const int position : positions)
        recordCell(record, unit.cell(position));
    // The copy checks no capacity, so the record needs room for every digit of the subset.
    std::ranges::copy(digits, record.digits.begin());
    return record;
}

} // namespace tilvaro
