/*
 * Looks for digits that a cell loses whichever candidate a pivot cell takes. For each candidate of
 * the pivot, consequences gathers the cells ruled out per digit; ruledOutEitherWay intersects
 * these sets, and wing removes the digit from what is left, then counts and records the step. The
 * bivalue cells are collected once, which is enough because the search returns as soon as it has
 * removed something.
 */
#include "Solver/Techniques/Wings.h"

#include <functional>

namespace tilvaro {
namespace {

constexpr int SmallestPivot = 2;
constexpr int LargestPivot = 5;
constexpr int LargestExplainedPivot = 4;

/// For each digit 1..9, the cells that cannot take it.
using RuledOut = std::array<CellSet, GridSize + 1>;

/// What the pivot rules out by taking `digit`, itself or through a pincer. Of several pincers with the same other
/// digit, the last one counts.
RuledOut consequences(const CandidateModel& model, Cell pivot, int digit, CellSet bivalue) {
    // Digits that neither the pivot nor a pincer settles keep an empty set, so the intersection
    // drops them.
    RuledOut ruledOut;
    ruledOut[digit] = peersOf(pivot);
    const CellSet pincers = bivalue & peersOf(pivot) & model.holders(digit);
    for (const Unit unit : {Unit::column(pivot.x), Unit::row(pivot.y), Unit::box(pivot.box())})
        if (pincers.intersects(unit.cells()))
            for (const Cell pincer : inUnitOrder(unit, pincers))
                ruledOut[model.candidates(pincer).without(digit).first()] = peersOf(pincer);
    return ruledOut;
}

// For a pivot {1, 2} with pincers {1, 3} and {2, 3}, either choice makes one pincer 3, so cells
// that see both pincers cannot be 3. A pivot {1, 2, 3} adds the case where it is 3 itself, so the
// cells must see the pivot as well.
RuledOut ruledOutEitherWay(const CandidateModel& model, Cell pivot, CellSet bivalue) {
    RuledOut always;
    always.fill(CellSet::all());
    for (const int digit : model.candidates(pivot))
        std::ranges::transform(always, consequences(model, pivot, digit, bivalue), always.begin(), std::bit_and());
    return always;
}

void fillRecord(_wing_data_& record, const CandidateModel& model, Cell pivot, int digit, CellSet targets) {
    // The pivot is never a target, so it still has the candidates that it had before the removal.
    record.type = HINT_TYPE::XYWing + (model.count(pivot) - SmallestPivot);
    recordEliminations(record, targets);
    recordDigit(record, digit);
    recordCell(record, pivot);
    const CellSet pincers = model.bivalueCells() & model.holders(digit) & commonPeersOf(targets.with(pivot));
    for (const int pivotDigit : model.candidates(pivot))
        for (const Cell pincer : pincers& model.holders(pivotDigit))
            recordCell(record, pincer);
}

} // namespace

bool Wings::wing(CandidateModel& model, _solve_solution_data_* stats, _wing_data_* record) {
    const int largest = record != nullptr ? LargestExplainedPivot : LargestPivot;
    const CellSet bivalue = model.bivalueCells();
    for (const Cell pivot : AllCells) {
        const int size = model.count(pivot);
        if (size < SmallestPivot || size > largest)
            continue;
        const RuledOut ruledOut = ruledOutEitherWay(model, pivot, bivalue);
        for (const int digit : DigitSet::all()) {
            const CellSet targets =
                model.removeFromAll(withChoice(model, ruledOut[digit] & model.holders(digit)), digit);
            if (targets.empty())
                continue;
            countStep(stats, SudokuSkillType::XYWing + (size - SmallestPivot));
            if (record != nullptr)
                fillRecord(*record, model, pivot, digit, targets);
            return true;
        }
    }
    return false;
}

} // namespace tilvaro
