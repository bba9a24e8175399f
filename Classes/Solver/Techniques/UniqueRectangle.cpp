/*
 * Searches the candidate grid for four corners that share two digits and makes at most one
 * deduction per call. uniqueRectangle picks the left side, searchRightOf completes it and collects
 * the corners with extra digits as the roof, and applyRules chooses rules by the size of that
 * roof. A rule that succeeds changes the model, counts the step and fills the record if there is
 * one. Its true result goes straight back up, so no loop carries on with positions read before the
 * change.
 */
#include "Solver/Techniques/UniqueRectangle.h"

#include "Solver/Techniques/Uniqueness.h"

namespace tilvaro {
namespace {

using enum SUDOKU_AREA;
using Rectangle = UniqueRectangle::Rectangle;
using Record = UniqueRectangle::Record;

constexpr int MostExtraDigits = 4;
constexpr Escape::SubsetRule RoofSubsets{{Box, Column, Row}, 7};

/// Counts a rectangle of type 1..6 and completes its record.
void report(int type, const Rectangle& rectangle, DigitSet digits, _solve_solution_data_* stats, Record* record) {
    // Relies on consecutive enumerators: type 4 becomes UniqueRectangle1 + 3.
    countStep(stats, SudokuSkillType::UniqueRectangle1 + (type - 1));
    if (record == nullptr)
        return;
    record->type = HINT_TYPE::UniqueRectangle1 + (type - 1);
    storeCells(record->cornerX, record->cornerY, rectangle.corners);
    recordDigits(*record, digits);
}

/// Takes `digits` from `targets`, which hold them, and reports that. False when there are no targets.
bool conclude(CandidateModel& model, int type, const Rectangle& rectangle, CellSet targets, DigitSet digits,
              _solve_solution_data_* stats, Record* record) {
    if (targets.empty())
        return false;
    for (const int digit : digits)
        model.removeFromAll(targets, digit);
    if (record != nullptr)
        recordEliminations(*record, targets);
    report(type, rectangle, digits, stats, record);
    return true;
}

// Serves roofs of two and of three cells, and counts both as type 2. With no extra digit or with
// several, soleDigitTargets is empty and conclude turns the rectangle down.
bool concludeSoleExtraDigit(CandidateModel& model, const Rectangle& rectangle, _solve_solution_data_* stats,
                            Record* record) {
    const Escape escape = Escape::fromPair(model, rectangle.roof, rectangle.digits);
    return conclude(model, 2, rectangle, escape.soleDigitTargets(model), escape.digits, stats, record);
}

// Tells a roof along one side from a diagonal one, whose cells differ in row, column and box.
bool hasLevelRoof(const Rectangle& rectangle) {
    return rectangle.roof.size() == 2 && (sharedUnit(rectangle.roof, Row) || sharedUnit(rectangle.roof, Column));
}

bool isConjugateBothWays(const CandidateModel& model, Cell corner, int digit) {
    return model.isConjugate(Unit::row(corner.y), digit) && model.isConjugate(Unit::column(corner.x), digit);
}

// The order matters, as the first rule that removes something ends the search. Roofs of none,
// three or four cells reach the default; with four, both rules there find nothing.
bool applyRules(CandidateModel& model, const Rectangle& rectangle, _solve_solution_data_* stats, Record* record) {
    const auto applies = [&](auto rule) { return rule(model, rectangle, stats, record); };
    switch (rectangle.roof.size()) {
    case 1: return applies(UniqueRectangle::uniqueRectangleType1);
    case 2:
        return applies(UniqueRectangle::uniqueRectangleType4) || applies(UniqueRectangle::uniqueRectangleType5) ||
               applies(UniqueRectangle::uniqueRectangleType2) || applies(UniqueRectangle::uniqueRectangleType3);
    default: return applies(UniqueRectangle::uniqueRectangleType6) || applies(UniqueRectangle::uniqueRectangleType7);
    }
}

PositionSet positionsOfBoth(const CandidateModel& model, Unit line, DigitSet pair) {
    return model.positions(line, pair.first()) & model.positions(line, pair.last());
}

/// Tries the rectangles whose left side is `low` and `high`.
bool searchRightOf(CandidateModel& model, Cell low, Cell high, DigitSet pair, _solve_solution_data_* stats,
                   Record* record) {
    for (const int x :
         positionsOfBoth(model, Unit::row(low.y), pair) & positionsOfBoth(model, Unit::row(high.y), pair)) {
        // Exactly one of the two comparisons must hold. With low (0, 0) and high (0, 1) in one
        // box, x = 3 passes, while x = 1 would keep all corners in that box. With high at (0, 3),
        // x = 1 passes, while x = 3 would spread them over four boxes, where swapping the digits
        // would change what each box holds.
        const bool inTwoBoxes = (low.box() == high.box()) != (low.box() == Cell{x, low.y}.box());
        if (x <= low.x || !inTwoBoxes)
            continue;
        // Corners i and 3 - i are diagonally opposite in this order, which type 6 counts on.
        Rectangle rectangle{{low, high, Cell{x, low.y}, Cell{x, high.y}}, pair};
        for (const Cell corner : rectangle.corners)
            if (model.count(corner) > 2)
                rectangle.roof.insert(corner);
        if (applyRules(model, rectangle, stats, record))
            return true;
    }
    return false;
}

} // namespace

bool UniqueRectangle::uniqueRectangle(CandidateModel& model, _solve_solution_data_* stats, Record* record) {
    for (int x = 0; x + 1 < GridSize; ++x) {
        for (const DigitSet pair : DigitPairs) {
            const PositionSet rows = positionsOfBoth(model, Unit::column(x), pair);
            for (const int low : rows)
                for (const int high : rows)
                    if (low < high && searchRightOf(model, {x, low}, {x, high}, pair, stats, record))
                        return true;
        }
    }
    return false;
}

bool UniqueRectangle::uniqueRectangleType1(CandidateModel& model, const Rectangle& rectangle,
                                           _solve_solution_data_* stats, Record* record) {
    return rectangle.roof.size() == 1 && conclude(model, 1, rectangle, rectangle.roof, rectangle.digits, stats, record);
}

bool UniqueRectangle::uniqueRectangleType2(CandidateModel& model, const Rectangle& rectangle,
                                           _solve_solution_data_* stats, Record* record) {
    return rectangle.roof.size() == 2 && concludeSoleExtraDigit(model, rectangle, stats, record);
}

bool UniqueRectangle::uniqueRectangleType3(CandidateModel& model, const Rectangle& rectangle,
                                           _solve_solution_data_* stats, Record* record) {
    const Escape escape = Escape::fromPair(model, rectangle.roof, rectangle.digits);
    // One extra digit is left to type 2.
    if (!hasLevelRoof(rectangle) || escape.digits.size() < 2 || escape.digits.size() > MostExtraDigits)
        return false;
    // One subset only: the record strikes all of its digits from all of its cells, which two subsets would not bear.
    const auto subset = escape.findSubset(model, RoofSubsets);
    if (!subset)
        return false;
    // Each target loses its own digit, so conclude, which takes the same digits from all targets,
    // does not fit here.
    for (const auto [cell, digit] : subset->targets) {
        model.remove(cell, digit);
        if (record != nullptr)
            recordElimination(*record, cell);
    }
    report(3, rectangle, subset->digits, stats, record);
    return true;
}

bool UniqueRectangle::uniqueRectangleType4(CandidateModel& model, const Rectangle& rectangle,
                                           _solve_solution_data_* stats, Record* record) {
    if (!hasLevelRoof(rectangle))
        return false;
    // With the pair 3 and 7 and a row whose only places for 3 are the roof, one roof cell is 3. A
    // 7 in the other would complete the deadly pattern, so both lose 7.
    const auto digit = digitLockedOut(model, rectangle.roof, rectangle.digits);
    return digit && conclude(model, 4, rectangle, rectangle.roof, {*digit}, stats, record);
}

bool UniqueRectangle::uniqueRectangleType5(CandidateModel& model, const Rectangle& rectangle,
                                           _solve_solution_data_* stats, Record* record) {
    if (rectangle.roof.size() != 2 || hasLevelRoof(rectangle))
        return false;
    // Suppose one roof corner took this digit. Both bivalue corners would then take the other one,
    // and the opposite roof corner, the last place left in its lines, would take this digit too:
    // the deadly pattern.
    for (const int digit : rectangle.digits)
        if (std::ranges::all_of(rectangle.roof, [&](Cell corner) { return isConjugateBothWays(model, corner, digit); }))
            return conclude(model, 5, rectangle, rectangle.roof, {digit}, stats, record);
    return false;
}

bool UniqueRectangle::uniqueRectangleType6(CandidateModel& model, const Rectangle& rectangle,
                                           _solve_solution_data_* stats, Record* record) {
    const auto& corners = rectangle.corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Cell opposite = corners[corners.size() - 1 - i];
        // If corners[i] took the other digit, this one would have to go to both neighbouring
        // corners. That forces the other digit into the bivalue opposite and completes the
        // pattern, so corners[i] loses the other digit and keeps this one.
        for (const int digit : rectangle.digits)
            if (!rectangle.roof.contains(opposite) && isConjugateBothWays(model, corners[i], digit))
                return conclude(model, 6, rectangle, {corners[i]}, rectangle.digits.without(digit), stats, record);
    }
    return false;
}

bool UniqueRectangle::uniqueRectangleType7(CandidateModel& model, const Rectangle& rectangle,
                                           _solve_solution_data_* stats, Record* record) {
    return rectangle.roof.size() == 3 && concludeSoleExtraDigit(model, rectangle, stats, record);
}

} // namespace tilvaro
