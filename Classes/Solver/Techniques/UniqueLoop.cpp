/*
 * Searches for closed loops of cells that share a pair of digits. If such a loop held nothing but
 * the pair, its digits could be swapped, which a puzzle with a single solution rules out. For each
 * pair, LoopGrower gathers connected cells and notes as extraCells those with further candidates.
 * uniqueLoop hands a closed loop to the rules for types 1 to 4 in turn, and the first that has
 * targets removes them, counts the step and fills the record through conclude.
 */
#include "Solver/Techniques/UniqueLoop.h"

#include "Solver/Techniques/Uniqueness.h"

namespace tilvaro {
namespace {

using enum SUDOKU_AREA;
using Loop = UniqueLoop::Loop;
using Record = UniqueLoop::Record;
using Targets = BoundedList<Candidate, CellCount>;

constexpr Escape::SubsetRule ExtraSubsets{{Box, Column, Row}, 7, /*exact=*/true};

/// Grows the sets of one pair of digits. No cell joins two of them.
class LoopGrower {
public:
    // For the pair 3 and 7, a cell with {3, 7} is exact, while one with {3, 7, 9} is merely a
    // holder.
    LoopGrower(DigitSet pair, CellSet holders, CellSet bivalue)
        : _pair(pair), _holders(holders), _exact(holders & bivalue) {}

    CellSet exactCells() const { return _exact; }

    // A start needs exactly two exact cells in its row, its column and its box. Visited cells are
    // refused, or the same set would be grown again from each of its cells.
    bool canStartAt(Cell cell) const {
        return !_visited.contains(cell) &&
               std::ranges::all_of(unitsOf(cell), [&](Unit unit) { return isPaired(unit); });
    }

    /// The set that `start` leads to, if it is a loop.
    std::optional<Loop> grow(Cell start) {
        Loop loop{.digits = _pair};
        std::array<int, UnitCount> cellsInUnit{};
        add(loop, start);
        // The list grows while it is walked, so its size is read anew each time. The walk ends
        // because a cell is marked as visited when it is added.
        for (int next = 0; next < loop.cells.size(); ++next) {
            for (const Unit unit : unitsOf(loop.cells[next])) {
                ++cellsInUnit[unit.id()];
                // Where two exact cells pair up, the loop runs through them and ignores other
                // holders. Elsewhere every unvisited holder in the unit joins, and the count below
                // decides whether that was too many.
                for (const Cell cell : inUnitOrder(unit, (isPaired(unit) ? _exact : _holders) - _visited))
                    add(loop, cell);
            }
        }
        // Swapping the two digits leaves a unit intact only if the loop has both of their cells in
        // it or none. One or three cells in a unit spoil the whole set, whose cells nevertheless
        // stay visited.
        const bool closed = std::ranges::all_of(cellsInUnit, [](int count) { return count == 0 || count == 2; });
        return closed ? std::optional(loop) : std::nullopt;
    }

private:
    bool isPaired(Unit unit) const { return (_exact & unit.cells()).size() == 2; }

    void add(Loop& loop, Cell cell) {
        _visited.insert(cell);
        loop.cells.push_back(cell);
        if (!_exact.contains(cell))
            loop.extraCells.insert(cell);
    }

    DigitSet _pair;
    CellSet _holders;
    CellSet _exact;
    CellSet _visited;
};

/// Removes `targets` and reports a loop of type 1..4. False when there are no targets.
bool conclude(CandidateModel& model, int type, const Loop& loop, const Targets& targets, _solve_solution_data_* stats,
              Record* record) {
    // Comes before any change, so a rule without targets leaves the model as it was for the next
    // rule.
    if (targets.empty())
        return false;
    for (const auto [cell, digit] : targets)
        model.remove(cell, digit);
    countStep(stats, SudokuSkillType::UniqueLoop1 + (type - 1));
    if (record == nullptr)
        return true;

    record->type = HINT_TYPE::UniqueLoop1 + (type - 1);
    for (const Cell cell : loop.cells)
        appendCell(record->loopX, record->loopY, record->loopLength, cell);
    for (const auto [cell, digit] : targets) {
        // There is room for more cells than digits, but a cell is of no use without its digit.
        if (record->digitCount < std::ssize(record->digits))
            recordElimination(*record, cell);
        recordDigit(*record, digit);
    }
    return true;
}

// Extra cells are drawn from the holders of both digits, so a target made from a digit of the pair
// is a candidate that the cell has.
Targets inExtraCells(const Loop& loop, DigitSet digits) {
    Targets targets;
    for (const Cell cell : loop.cells)
        for (const int digit : digits)
            if (loop.extraCells.contains(cell))
                targets.push_back({cell, digit});
    return targets;
}

} // namespace

bool UniqueLoop::uniqueLoop(CandidateModel& model, _solve_solution_data_* stats, Record* record) {
    constexpr std::array Rules{uniqueLoopType1, uniqueLoopType2, uniqueLoopType3, uniqueLoopType4};
    // Can be shared by all pairs, because the model doesn't change until a rule succeeds, and then
    // the search ends.
    const CellSet bivalue = model.bivalueCells();
    for (const DigitSet pair : DigitPairs) {
        LoopGrower grower(pair, model.holdersOfAll(pair), bivalue);
        for (const Cell start : grower.exactCells()) {
            if (!grower.canStartAt(start))
                continue;
            const auto loop = grower.grow(start);
            if (loop && std::ranges::any_of(Rules, [&](auto rule) { return rule(model, *loop, stats, record); }))
                return true;
        }
    }
    return false;
}

bool UniqueLoop::uniqueLoopType1(CandidateModel& model, const Loop& loop, _solve_solution_data_* stats,
                                 Record* record) {
    // If the extra cell took a digit of the pair, the loop could be swapped, so it loses both: {3,
    // 7, 9} becomes 9.
    return loop.extraCells.size() == 1 && conclude(model, 1, loop, inExtraCells(loop, loop.digits), stats, record);
}

bool UniqueLoop::uniqueLoopType2(CandidateModel& model, const Loop& loop, _solve_solution_data_* stats,
                                 Record* record) {
    // With extra cells {3, 7, 9} and {3, 7, 9} in a loop of 3 and 7, one of the two must be 9.
    // That further digit is the one that the targets lose.
    if (loop.extraCells.size() != 2 && loop.extraCells.size() != 3)
        return false;
    const Escape escape = Escape::fromPair(model, loop.extraCells, loop.digits);
    Targets targets;
    for (const Cell cell : escape.soleDigitTargets(model))
        targets.push_back({cell, escape.digits.first()});
    return conclude(model, 2, loop, targets, stats, record);
}

bool UniqueLoop::uniqueLoopType3(CandidateModel& model, const Loop& loop, _solve_solution_data_* stats,
                                 Record* record) {
    const Escape escape = Escape::fromPair(model, loop.extraCells, loop.digits);
    // A single further digit is the case of type 2, so at least two are required here.
    if (loop.extraCells.size() != 2 || escape.digits.size() < 2)
        return false;
    const auto subset = escape.findSubset(model, ExtraSubsets);
    return subset && conclude(model, 3, loop, subset->targets, stats, record);
}

bool UniqueLoop::uniqueLoopType4(CandidateModel& model, const Loop& loop, _solve_solution_data_* stats,
                                 Record* record) {
    if (loop.extraCells.size() != 2)
        return false;
    const auto digit = digitLockedOut(model, loop.extraCells, loop.digits);
    // The one digit goes from both extra cells, which makes two targets. Once a digit is found,
    // conclude therefore always succeeds.
    return digit && conclude(model, 4, loop, inExtraCells(loop, {*digit}), stats, record);
}

} // namespace tilvaro
