/*
 * Removes a digit from a cell when it fails both with and without another candidate there. `daic`
 * assumes a candidate false, lets `findChain` work on a scratch copy, and tests the cell's other
 * digits in that copy. The removal is then made in the real model.
 */
#include "Solver/Techniques/DynamicAIC.h"

#include "Solver/Techniques/ForcingChainsSolver.h"

namespace tilvaro {
namespace {

bool isLockedElsewhere(const CandidateModel& model, Candidate candidate, SUDOKU_AREA area) {
    const CellSet holders = model.holders(candidate.digit) & Unit::through(candidate.cell, area).cells();
    const CellSet others = holders.without(candidate.cell);
    // As many cells as digits means that each digit is used: {2, 5} and {2, 5} pass for 5, {2, 5}
    // and {5, 8} do not. Without the minimum of two holders, an empty `others` would pass as 0 ==
    // 0.
    return holders.size() >= 2 && others.size() == model.candidatesOfAny(others).size();
}

} // namespace

bool DynamicAIC::daic(CandidateModel& model, ChainHelper& helper) {
    return searchFromEachCandidate(model, [&](Candidate start) {
        constexpr bool AssumedFalse = true;
        CandidateModel& copy = helper.getBufferCandidates(start, AssumedFalse) = model;
        DeletionTally tally{};
        ForcingChainsSolver::findChain(model, start, AssumedFalse, &copy,
                                       helper.getBufferChainQueue(start, AssumedFalse), tally);
        for (const int digit : model.candidates(start.cell).without(start.digit))
            if (const Candidate other{start.cell, digit};
                numberSetInRow(copy, other) || numberSetInCol(copy, other) || numberSetInBox(copy, other))
                return model.remove(other.cell, other.digit);
        return false;
    });
}

bool DynamicAIC::numberSetInRow(const CandidateModel& model, Candidate candidate) {
    return isLockedElsewhere(model, candidate, SUDOKU_AREA::Row);
}

bool DynamicAIC::numberSetInCol(const CandidateModel& model, Candidate candidate) {
    return isLockedElsewhere(model, candidate, SUDOKU_AREA::Column);
}

bool DynamicAIC::numberSetInBox(const CandidateModel& model, Candidate candidate) {
    return isLockedElsewhere(model, candidate, SUDOKU_AREA::Box);
}

bool DynamicAIC::pointingInRow(const CandidateModel& model, Candidate candidate, int box) {
    const CellSet holders = model.holders(candidate.digit);
    const CellSet row = Unit::row(candidate.cell.y).cells();
    const auto otherBox =
        sharedUnit((holders & row).without(candidate.cell) - Unit::box(box).cells(), SUDOKU_AREA::Box);
    // The box must then place the digit in this row, which leaves none for the row's cells outside
    // it.
    return otherBox && row.containsAll(holders & otherBox->cells());
}

} // namespace tilvaro
