/*
 * Looks for cells with one candidate left and for digits with one position left in a unit, on a
 * plain grid, on given candidates or on a model. The grid and candidate overloads build a model
 * for the call and pass it to a shared search. Grid searches go digit by digit and candidate
 * searches unit by unit, so the two can report different singles for one position. Among the
 * functions that take a model, placeSingles alone changes it, through the callback that it is
 * given.
 */
#include "Solver/Techniques/Singles.h"

namespace tilvaro {
namespace {

using enum SUDOKU_AREA;

// A digit with no position left gives nothing here, just like one with several. The record holds
// the unit's index, not a cell: digit 7 at position 5 of column 3 gives {3, 5, 7}.
std::optional<SingleRecord> hiddenSingleIn(const CandidateModel& model, Unit unit, int digit) {
    const PositionSet positions = model.positions(unit, digit);
    if (positions.size() != 1)
        return std::nullopt;
    return SingleRecord{unit.index, positions.first(), digit};
}

// With the unit as the outer loop, a 9 in row 0 is reported before a 1 in row 1.
std::optional<SingleRecord> hiddenSingleUnitByUnit(const CandidateGrid& candidates, SUDOKU_AREA area) {
    const CandidateModel model(candidates);
    for (int index = 0; index < GridSize; ++index)
        for (const int digit : DigitSet::all())
            if (const auto single = hiddenSingleIn(model, {area, index}, digit))
                return single;
    return std::nullopt;
}

} // namespace

std::optional<Candidate> Singles::nakedSingle(const Grid& grid) {
    return findNakedSingle(CandidateModel(grid));
}

std::optional<Candidate> Singles::hiddenSingleInRow(const Grid& grid) {
    return findHiddenSingle(CandidateModel(grid), Row);
}

std::optional<Candidate> Singles::hiddenSingleInCol(const Grid& grid) {
    return findHiddenSingle(CandidateModel(grid), Column);
}

std::optional<Candidate> Singles::hiddenSingleInBox(const Grid& grid) {
    return findHiddenSingle(CandidateModel(grid), Box);
}

std::optional<Candidate> Singles::onlyOneAnswer(const Grid& grid) {
    const CandidateModel model(grid);
    // Both counts must be one. If a unit has eight filled cells but holds 5 twice, two digits are
    // missing for its one empty cell, and no answer can be read from it.
    for (const Unit unit : UnitsColumnFirst)
        if (model.missingDigits(unit).size() == 1 && model.emptyPositions(unit).size() == 1)
            return Candidate{unit.cell(model.emptyPositions(unit)[0]), model.missingDigits(unit)[0]};
    return std::nullopt;
}

// Compares placed digits only, so true means that there is no direct clash, not that the grid can
// still be solved. A filled cell gives false even for the digit that it holds.
bool Singles::isNumCanbeSet(const Grid& grid, Cell cell, int digit) {
    return at(grid, cell) == 0 &&
           std::ranges::none_of(peersOf(cell), [&](Cell peer) { return at(grid, peer) == digit; });
}

std::optional<SingleRecord> Singles::nakedSingle(const CandidateGrid& candidates) {
    const auto single = findNakedSingle(CandidateModel(candidates));
    if (!single)
        return std::nullopt;
    // The row comes first: digit 7 at x = 4, y = 2 becomes {2, 4, 7}.
    return SingleRecord{single->cell.y, single->cell.x, single->digit};
}

std::optional<SingleRecord> Singles::hiddenSingleInRow(const CandidateGrid& candidates) {
    return hiddenSingleUnitByUnit(candidates, Row);
}

std::optional<SingleRecord> Singles::hiddenSingleInCol(const CandidateGrid& candidates) {
    return hiddenSingleUnitByUnit(candidates, Column);
}

std::optional<SingleRecord> Singles::hiddenSingleInBox(const CandidateGrid& candidates) {
    return hiddenSingleUnitByUnit(candidates, Box);
}

std::optional<Singles::Hidden> Singles::hiddenSingle(const CandidateGrid& candidates) {
    // The three kinds are tried for one index and digit before the next digit, so a 9 in box 0
    // wins over a 1 in column 1. The kind has to travel with the record, since the three numbers
    // are read differently for each area.
    constexpr std::array Order{std::pair{Column, HINT_TYPE::HiddenSingleInCol},
                               std::pair{Row, HINT_TYPE::HiddenSingleInRow},
                               std::pair{Box, HINT_TYPE::HiddenSingleInBox}};
    const CandidateModel model(candidates);
    for (int index = 0; index < GridSize; ++index)
        for (const int digit : DigitSet::all())
            for (const auto& [area, kind] : Order)
                if (const auto single = hiddenSingleIn(model, {area, index}, digit))
                    return Hidden{kind, *single};
    return std::nullopt;
}

void Singles::fillCandidates(const Grid& grid, CandidateGrid& candidates) {
    const CandidateGrid worked = CandidateModel(grid).toCandidateGrid();
    // Entry 0 of a cell is its number of candidates. A cell cut down to eight is left as it is,
    // even where its notes clash with the grid, while an untouched one is overwritten whole, its
    // count included.
    for (const Cell cell : AllCells)
        if (at(candidates, cell)[0] == GridSize)
            at(candidates, cell) = at(worked, cell);
}

// The model changes during the pass, so later tests see earlier placements. A single that opens up
// behind the counters is not met again, and a caller that wants them all has to repeat the call
// until it returns false.
bool Singles::placeSingles(CandidateModel& model, Kinds kinds, Placement place) {
    bool placed = false;
    const auto placeHidden = [&](Unit unit, int digit) {
        if (const PositionSet positions = model.positions(unit, digit); positions.size() == 1) {
            place(model, unit.cell(positions.first()), digit);
            placed = true;
        }
    };
    // One pair of counters serves both kinds: a cell for the naked test, a digit and a unit for the hidden ones.
    for (const auto [i, j] : AllCells) {
        // The step i = 4, j = 2 tests digit 5 in row 2, column 2 and box 2, then cell {4, 2}. The
        // 81 steps thus cover nine digits in 27 units as well as each cell.
        if (kinds != Kinds::Naked) {
            placeHidden(Unit::row(j), i + 1);
            placeHidden(Unit::column(j), i + 1);
            placeHidden(Unit::box(j), i + 1);
        }
        // The candidates are read after the hidden tests of this step, so they reflect what those
        // have just placed.
        if (const DigitSet digits = model.candidates({i, j}); kinds != Kinds::Hidden && digits.size() == 1) {
            place(model, {i, j}, digits.first());
            placed = true;
        }
    }
    return placed;
}

// The digit is the outer loop: a 1 in the last unit is found before a 2 in the first.
std::optional<Candidate> Singles::findHiddenSingle(const CandidateModel& model, SUDOKU_AREA area) {
    for (const int digit : DigitSet::all())
        for (Unit unit{area, 0}; unit.index < GridSize; ++unit.index)
            if (const PositionSet positions = model.positions(unit, digit); positions.size() == 1)
                return Candidate{unit.cell(positions.first()), digit};
    return std::nullopt;
}

// A cell with no candidates is passed over and not reported as a contradiction.
std::optional<Candidate> Singles::findNakedSingle(const CandidateModel& model) {
    for (const Cell cell : AllCells)
        if (model.count(cell) == 1)
            return Candidate{cell, model.candidates(cell).first()};
    return std::nullopt;
}

} // namespace tilvaro
