/*
 * Turns digit placement on a board of units into an exact cover and makes puzzles with it.
 * `numberColumns` gives each placement its list of columns, exclusions and requirements append to
 * these lists, and `search` rebuilds the matrix from them each time. Generation completes a seed,
 * empties cells and keeps the result once a search proves a single answer; `thin` then takes
 * further givens away one at a time. The searches share one matrix, so an object can run only one
 * of them at a time.
 */
#include "Generator/Search/GridCover.h"

#include "Generator/Search/DebugOutput.h"
#include "Generator/Search/Digging.h"
#include "Generator/Search/UnavoidableSets.h"

#include <algorithm>
#include <cassert>
#include <iostream>
#include <utility>

namespace tilvaro {

namespace {

/// An unlucky seed can take far longer to complete, or to refute, than drawing another.
constexpr int StepsPerSeed = 20'000;

/// Long enough to profit from what the failed tries have taught, short enough to leave a grid that digs badly.
constexpr int TriesPerGrid = 50'000;

// Cell 10 with digit 3 becomes 10 * 9 + 3 - 1 = 92, and `placementOf` gets back 92 / 9 = 10 and 92
// % 9 + 1 = 3.
int tagOf(Placement placement) {
    return placement.cell * GridSize + placement.digit - 1;
}

Placement placementOf(int tag) {
    return {tag / GridSize, tag % GridSize + 1};
}

} // namespace

GridCover::GridCover(int cellCount, Units units, StopFlag stop)
    : _cellCount(cellCount), _units(std::move(units)), _stop(std::move(stop)), _candidates(cellCount, DigitSet::all()) {
    numberColumns();
}

GridCover::Units GridCover::unitsOf(const std::vector<Region>& regions, int side) {
    Units units;
    for (const Region& region : regions) {
        Unit& unit = units.emplace_back();
        for (const Cell cell : region)
            unit.push_back(side * cell.x + cell.y);
    }
    return units;
}

GridCover::Units GridCover::standardUnits() {
    return standardUnitsWith({});
}

GridCover::Units GridCover::standardUnitsWith(const std::vector<Region>& regions) {
    std::vector<Region> all = lineRegions();
    std::ranges::move(boxRegions(), std::back_inserter(all));
    std::ranges::copy(regions, std::back_inserter(all));
    return unitsOf(all);
}

// Renumbering clears the column lists, so exclusions and requirements have to be added after this
// call.
void GridCover::setUnits(Units units) {
    _units = std::move(units);
    numberColumns();
}

void GridCover::allowAllCandidates() {
    std::ranges::fill(_candidates, DigitSet::all());
}

// The placements share one new optional column, so a solution can hold at most one of them.
void GridCover::addExclusion(std::span<const Placement> placements) {
    for (const Placement placement : placements)
        _rows[tagOf(placement)].push_back(_requiredCount + _optionalCount);
    ++_optionalCount;
}

int GridCover::addRequirement(std::span<const Placement> placements) {
    // Required columns are numbered before optional ones, so a requirement added after an optional
    // column would take a number already in use.
    assert(_optionalCount == 0);
    for (const Placement placement : placements)
        _rows[tagOf(placement)].push_back(_requiredCount);
    return _requiredCount++;
}

// Rebuilds all the lists from the units, which drops added requirements as well.
void GridCover::clearExclusions() {
    numberColumns();
}

/// Cells first, then the digits of the units of nine cells. A shorter unit lacks some digit, so its columns are
/// optional.
void GridCover::numberColumns() {
    // A cell in no unit gets no columns and stays out of `_boardCells`, so searches pass over it.
    std::vector<bool> onBoard(_cellCount);
    for (const Unit& unit : _units)
        for (const int cell : unit)
            onBoard[cell] = true;

    _rows.resize(static_cast<size_t>(_cellCount) * GridSize);
    for (std::vector<int>& row : _rows)
        row.clear();

    int column = 0;
    _boardCells.clear();
    for (int cell = 0; cell < _cellCount; ++cell) {
        if (!onBoard[cell])
            continue;
        _boardCells.push_back(cell);
        for (const int digit : DigitSet::all())
            _rows[tagOf({cell, digit})].push_back(column);
        ++column;
    }

    const auto addUnits = [&](bool full) {
        for (const Unit& unit : _units) {
            if ((unit.size() >= GridSize) != full)
                continue;
            for (const int digit : DigitSet::all()) {
                for (const int cell : unit)
                    _rows[tagOf({cell, digit})].push_back(column);
                ++column;
            }
        }
    };
    // Full units come first because the matrix wants its required columns in front. The standard
    // grid has 81 cell columns and 27 * 9 unit columns, 324 in all, and no optional ones.
    addUnits(true);
    _requiredCount = column;
    addUnits(false);
    _optionalCount = column - _requiredCount;
    init(_requiredCount, _optionalCount);
}

const std::vector<int>& GridCover::columnsOf(Placement placement) const {
    return _rows[tagOf(placement)];
}

void GridCover::addRow(Placement placement) {
    addRow(columnsOf(placement), tagOf(placement));
}

bool GridCover::placeGivens(CellView puzzle) {
    // The range check has to precede `columnsOf`: a 10 in cell 0 would give tag 9, which is digit
    // 1 of cell 1. Placing stops at the first clash.
    return std::ranges::all_of(_boardCells, [&](int cell) {
        const int digit = puzzle[cell];
        return digit <= 0 || (digit <= GridSize && placeRow(columnsOf({cell, digit})));
    });
}

void GridCover::addOpenCells(CellView puzzle, const Query& query) {
    // These rows lead each of their columns, so the search walks straight to the preferred answer, and the next
    // solution that it finds differs from it in few cells.
    const bool prefers = !query.preferred.empty();
    for (const int cell : _boardCells)
        if (prefers && puzzle[cell] <= 0 && _candidates[cell].contains(query.preferred[cell]))
            addRow({cell, query.preferred[cell]});

    DigitOrder order{1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (const int cell : _boardCells) {
        if (puzzle[cell] > 0)
            continue;
        DigitSet digits = _candidates[cell];
        // Its row was added above; a second copy would make the same answer count twice.
        if (prefers)
            digits.erase(query.preferred[cell]);
        if (query.banned && query.banned->cell == cell)
            digits.erase(query.banned->digit);
        if (query.randomOrder)
            shuffleValues(order);
        for (const int digit : order)
            if (digits.contains(digit))
                addRow({cell, digit});
    }
}

void GridCover::readRow(int tag, Cells& cells) const {
    // Lets a row with a negative tag take part in a solution without writing to any cell.
    if (tag >= 0)
        cells[placementOf(tag).cell] = placementOf(tag).digit;
}

GridCover::Found GridCover::search(CellView puzzle, const Query& query) {
    // A matrix serves one `dlx` only, but `_rows` outlives it. Givens go in before open cells,
    // since `addRow` drops the rows that meet a column already taken.
    init(_requiredCount, _optionalCount);
    if (!placeGivens(puzzle))
        return {};
    addOpenCells(puzzle, query);

    Found found{dlx({query.solutions, std::min(query.steps, _stepLimit), _stop}), {}};
    if (found.solutions > 0) {
        // Rows of givens are not reported by `solution`, so the answer starts as a copy of the
        // puzzle, which also keeps the marks of places that are no cell.
        found.last.assign(puzzle.begin(), puzzle.end());
        for (const int tag : solution())
            readRow(tag, found.last);
    }
    return found;
}

SudokuAnswer GridCover::getSudokuAnswer(CellView puzzle, AnswerSearch kind) {
    const bool counted = kind == AnswerSearch::Counted;
    Found found = search(puzzle, {.solutions = counted ? 2 : 1, .randomOrder = counted});
    // An unfinished count cannot prove uniqueness, so it is reported as 2, even if fewer were
    // found; the cells are then those of the last solution, or empty.
    if (counted && found.cutShort)
        return {2, std::move(found.last)};
    if (found.solutions == 0) {
        debugLine("No solutions");
        return {_noSolutionCode, {}};
    }
    return {found.solutions, std::move(found.last)};
}

bool GridCover::isSudokuOnlyOneAnswer(CellView puzzle) {
    const Found found = search(puzzle, {});
    // After a cut, a second answer may lie in the part not searched, so one solution is no proof.
    return found.solutions == 1 && !found.cutShort;
}

Cells GridCover::seed() {
    return seedEachBox();
}

std::optional<Cells> GridCover::generateCompleteSudoku() {
    while (!isStopped()) {
        // A seed that has no completion, or none within the step limit, is given up for the next
        // one.
        Found found = search(seed(), {.solutions = 1, .steps = StepsPerSeed});
        if (found.solutions > 0)
            return std::move(found.last);
    }
    return std::nullopt;
}

void GridCover::makeSudokuIncomplete(Cells& cells, int holes) {
    digRandom(cells, holes);
}

void GridCover::printSudoku(CellView cells) const {
    printCells(std::cout, cells);
}

std::optional<GeneratedPuzzle> GridCover::digUntilUnique(const Dig& dig) {
    Cells puzzle;
    while (const std::optional<Cells> answer = generateCompleteSudoku()) {
        // The sets hold differences from this one answer, so they start afresh with each grid.
        UnavoidableSets needed;
        for (int tries = 0; tries < TriesPerGrid; ++tries) {
            if (isStopped())
                return std::nullopt;
            puzzle = *answer;
            dig(puzzle);
            // If a recorded set has no given in it, the other answer fits this puzzle too, so the
            // costly search can be skipped. Such a try still counts towards `TriesPerGrid`.
            if (!needed.areAllHitBy(UnavoidableSets::givensOf(puzzle)))
                continue;
            const Found found = search(puzzle, {.preferred = *answer});
            // The cells where the two answers differ must hold a given in later tries. A search
            // cut short after one solution teaches nothing and leads to another try.
            if (found.solutions > 1)
                needed.add(UnavoidableSets::differences(*answer, found.last));
            else if (found.solutions == 1 && !found.cutShort)
                return GeneratedPuzzle{std::move(puzzle), *answer};
        }
    }
    return std::nullopt;
}

std::optional<GeneratedPuzzle> GridCover::digUntilUnique(int holes) {
    return digUntilUnique([&](Cells& puzzle) { makeSudokuIncomplete(puzzle, holes); });
}

bool GridCover::isRedundant(Cells& puzzle, int cell) {
    // Any second answer would have to differ in this very cell.
    const int digit = std::exchange(puzzle[cell], 0);
    // This holds only if the puzzle had a single answer before. Finding none without the digit
    // proves the given redundant; a search cut short counts as needed. The cell gets its digit
    // back either way, and the caller empties it.
    const Found found = search(puzzle, {.solutions = 1, .banned = Placement{cell, digit}});
    puzzle[cell] = digit;
    return found.solutions == 0 && !found.cutShort;
}

int GridCover::thin(Cells& puzzle, std::span<const int> order, const Thinning& limits) {
    int holes = 0;
    int untried = static_cast<int>(std::ranges::count_if(order, [&](int cell) { return puzzle[cell] > 0; }));
    for (const int cell : order) {
        if (puzzle[cell] <= 0)
            continue;
        if (holes >= limits.holes || isStopped() || limits.budget.isSpent())
            break;
        // Each given is tried once, so only the untried ones can still go.
        if (limits.allOrNothing && holes + untried < limits.holes)
            break;
        --untried;
        if (isRedundant(puzzle, cell)) {
            puzzle[cell] = 0;
            ++holes;
        }
    }
    return holes;
}

std::optional<GeneratedPuzzle> GridCover::digThenThin(int holes, int maxRandomHoles, const TimeBudget& budget) {
    // Random digging stops at `maxRandomHoles`, so a larger request does not make `digUntilUnique`
    // hunt for very sparse puzzles by chance.
    std::optional<GeneratedPuzzle> made = digUntilUnique(std::min(holes, maxRandomHoles));
    if (made && holes > maxRandomHoles)
        thin(made->puzzle, rowByRow(), {.budget = budget});
    return finish(std::move(made));
}

std::optional<GeneratedPuzzle> GridCover::finish(std::optional<GeneratedPuzzle> made) const {
    // A stop during digging or thinning discards even a puzzle already made.
    if (isStopped())
        return std::nullopt;
    if (made && isDebugOutputEnabled())
        printSudoku(made->puzzle);
    return made;
}

} // namespace tilvaro
