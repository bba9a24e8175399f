/*
 * Rules out a candidate by trying each digit of a cell on a copy of the model. propagate places
 * the digit and then whatever nextSingle finds, until no single is left or a cell runs out of
 * candidates. A failed branch condemns its digit; if all branches hold, compareCandidates looks
 * for a candidate that is gone from each of them. setSudokuNumber runs the same propagation on the
 * caller's own candidates.
 */
#include "Solver/Techniques/Trial.h"

#include "Solver/Techniques/Singles.h"

namespace tilvaro {
namespace {

constexpr int SmallestTrial = 2;
constexpr int LargestCountedTrial = 8;

/// Hidden singles go first, digit by digit.
std::optional<Candidate> nextSingle(const CandidateModel& model) {
    for (const int digit : DigitSet::all()) {
        if (model.holders(digit).empty())
            continue;
        for (const Unit unit : UnitsColumnFirst)
            if (const PositionSet positions = model.positions(unit, digit); positions.size() == 1)
                return Candidate{unit.cell(positions.first()), digit};
    }
    return Singles::findNakedSingle(model);
}

/// False as soon as a cell loses its last candidate. A digit that loses its last position goes unnoticed.
bool propagate(CandidateModel& model, Candidate first) {
    for (std::optional<Candidate> next = first; next; next = nextSingle(model)) {
        // Has to be taken before the placement, which strikes the digit from these cells. Only
        // they can run out through it, so no others need a check.
        const CellSet losers = peersOf(next->cell) & model.holders(next->digit);
        model.place(next->cell, next->digit);
        if (std::ranges::any_of(losers, [&](Cell cell) { return model.count(cell) == 0; }))
            return false;
    }
    return true;
}

} // namespace

std::optional<Trial::Elimination> Trial::find2Candidates(const CandidateModel& model) {
    // One slot for each possible digit, reused from cell to cell. Just the first `count` belong to
    // the current cell.
    std::array<CandidateModel, GridSize> branches;
    for (const Cell cell : withChoice(model, CellSet::all())) {
        const int count = model.count(cell);
        auto* branch = branches.begin();
        for (const int digit : model.candidates(cell)) {
            *branch = model;
            if (!propagate(*branch++, {cell, digit}))
                return Elimination{{cell, digit}, count};
        }
        // One of the branches must be true, so a candidate that is missing from all of them is
        // false.
        if (const auto absent = compareCandidates(model, std::span(branches).first(count)))
            return Elimination{*absent, count};
    }
    return std::nullopt;
}

std::optional<Candidate> Trial::compareCandidates(const CandidateModel& model,
                                                  std::span<const CandidateModel> branches) {
    for (const Cell cell : AllCells) {
        DigitSet absent = model.candidates(cell);
        for (const CandidateModel& branch : branches) {
            // From {2, 5, 8}, a branch that keeps {2, 5} and one that has placed 5 leave 8 as
            // absent. The span must not be empty, or the cell's first candidate would come back.
            absent -= branch.candidates(cell);
            if (const int placed = at(branch.grid(), cell); placed != 0)
                absent.erase(placed);
        }
        if (!absent.empty())
            return Candidate{cell, absent.first()};
    }
    return std::nullopt;
}

bool Trial::setSudokuNumber(CandidateGrid& candidates, Cell cell, int digit) {
    CandidateModel model(candidates);
    const bool possible = propagate(model, {cell, digit});
    // Written back after a contradiction too, with the placements made up to that point.
    candidates = model.toCandidateGrid();
    return possible;
}

bool Trial::trial(CandidateModel& model, _solve_solution_data_* stats) {
    const auto found = find2Candidates(model);
    if (!found)
        return false;
    // Two candidates count as Ape itself, five as Ape + 3. An elimination from a cell with nine is
    // applied but not counted.
    if (found->triedCount <= LargestCountedTrial)
        countStep(stats, SudokuSkillType::Ape + (found->triedCount - SmallestTrial));
    return model.remove(found->candidate.cell, found->candidate.digit);
}

} // namespace tilvaro
