#include "Solver/Techniques/BivalueGrave.h"

#include "Solver/Techniques/Uniqueness.h"

namespace tilvaro {
namespace {

using enum SUDOKU_AREA;

constexpr int MostPolyCells = 4;
constexpr Escape::SubsetRule PolySubsets{{Column, Row, Box}, 5};

/// What a rule concluded: the listed cells lose those of the digits that they hold.
struct Conclusion {
    int type; ///< 1..4
    DigitSet digits;
    BoundedList<Cell, CellCount> cells;
};

/// The cells of more than two candidates and their surplus digits, if the grid would be a grave without these.
std::optional<Escape> findEscape(const CandidateModel& model) {
    const CellSet open = model.holdersOfAny(DigitSet::all());
    Escape escape{open - model.bivalueCells()};
    if (escape.cells.empty() || escape.cells.size() > MostPolyCells)
        return std::nullopt;

    CandidateModel grave = model;
    for (const Cell cell : escape.cells) {
        for (const int digit : model.candidates(cell)) {
            if (std::ranges::any_of(unitsOf(cell),
                                    [&](Unit unit) { return grave.positions(unit, digit).size() > 2; })) {
                grave.remove(cell, digit);
                escape.digits.insert(digit);
            }
        }
    }
    // The counts in the units can come out right while one cell is left with three candidates and another with one.
    if (grave.bivalueCells() != open || !BivalueGrave::isBUGStructure(grave))
        return std::nullopt;
    return escape;
}

/// One cell: it takes a surplus digit.
std::optional<Conclusion> ruleOneCell(const CandidateModel& model, const Escape& escape) {
    if (escape.cells.size() != 1)
        return std::nullopt;
    Conclusion conclusion{1, model.candidates(escape.cells.first()) - escape.digits};
    conclusion.cells.push_back(escape.cells.first());
    return conclusion;
}

/// One surplus digit: a cell that sees all its holders cannot take it.
std::optional<Conclusion> ruleOneDigit(const CandidateModel& model, const Escape& escape) {
    Conclusion conclusion{2, escape.digits};
    for (const Cell cell : escape.soleDigitTargets(model))
        conclusion.cells.push_back(cell);
    return conclusion;
}

/// Two cells that are a unit's only places for an ordinary digit: one takes that, and the other a surplus digit.
std::optional<Conclusion> ruleLockedDigit(const CandidateModel& model, const Escape& escape) {
    if (escape.cells.size() != 2)
        return std::nullopt;
    const Cell a = escape.cells.first();
    const Cell b = escape.cells.without(a).first();
    const DigitSet ofA = model.candidates(a) - escape.digits;
    const DigitSet ofB = model.candidates(b) - escape.digits;
    if (!a.sees(b) || !ofA.intersects(ofB))
        return std::nullopt;
    Conclusion conclusion{4, (ofA | ofB) - (ofA & ofB)};
    for (const int digit : conclusion.digits)
        conclusion.cells.push_back(ofA.contains(digit) ? a : b);
    return conclusion;
}

std::optional<Conclusion> ruleSubset(const CandidateModel& model, const Escape& escape) {
    const auto subset = escape.findSubset(model, PolySubsets);
    if (!subset)
        return std::nullopt;
    Conclusion conclusion{3, subset->digits};
    for (const Candidate target : subset->targets)
        conclusion.cells.push_back(target.cell);
    return conclusion;
}

void fillRecord(_rectangle_bug_data_& record, const Escape& escape, const Conclusion& conclusion) {
    record.type = HINT_TYPE::Bug1 + (conclusion.type - 1);
    for (const Cell cell : escape.cells)
        recordCell(record, cell);
    for (const Cell cell : conclusion.cells)
        recordElimination(record, cell);
    recordDigits(record, conclusion.digits);
}

} // namespace

bool BivalueGrave::bivalueUniversalGrave(CandidateModel& model, _solve_solution_data_* stats,
                                         _rectangle_bug_data_* record) {
    const auto escape = findEscape(model);
    if (!escape)
        return false;
    for (const auto rule : {ruleOneCell, ruleOneDigit, ruleLockedDigit, ruleSubset}) {
        const auto conclusion = rule(model, *escape);
        if (!conclusion || conclusion->cells.empty())
            continue;
        for (const Cell cell : conclusion->cells)
            model.removeAll(cell, conclusion->digits);
        countStep(stats, SudokuSkillType::Bug1 + (conclusion->type - 1));
        if (record != nullptr)
            fillRecord(*record, *escape, *conclusion);
        return true;
    }
    return false;
}

bool BivalueGrave::isBUGStructure(const CandidateModel& model) {
    for (const Unit unit : AllUnits)
        for (const int digit : DigitSet::all())
            if (!model.positions(unit, digit).empty() && !model.isConjugate(unit, digit))
                return false;
    return true;
}

} // namespace tilvaro
