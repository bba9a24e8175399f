/*
 * Makes and solves puzzles that add a ban between cells a fixed step apart. The rule is turned
 * once into a table of banned cells, and the searches run on that table through the `search`
 * override, including those that the base class starts. Generation digs random holes up to a limit
 * and then, for high demands, thins the puzzle further. The checks on a `Grid` apply the rule
 * directly and do not use the table.
 */
#include "Generator/Variants/PairRuleVariants.h"

#include <algorithm>
#include <utility>

namespace tilvaro {

namespace {

constexpr double ThinningSeconds = 8;

/// A random start that goes wrong is quicker to abandon than to refute.
constexpr int StepsPerStart = 1'000;

} // namespace

// A request for 70 holes digs 63 at random and leaves the rest to thinning.
SudokuAntiKnight::SudokuAntiKnight(StopFlag stop)
    : PairRuleSudoku({.steps = KnightSteps, .difference = 0, .maxRandomHoles = 63, .thinningFrom = 64},
                     std::move(stop)) {}

SudokuNonconsecutive::SudokuNonconsecutive(StopFlag stop)
    : PairRuleSudoku({.steps = SideSteps, .difference = 1, .maxRandomHoles = 74, .thinningFrom = 74}, std::move(stop)) {
}

PairRuleSudoku::PairRuleSudoku(const Rule& rule, StopFlag stop)
    : GridCover(CellCount, {}, std::move(stop)), _rule(rule), _search(bansOf(rule)) {
    setNoSolutionCode(0);
}

// Any difference other than 0 lands in the consecutive bans, so this covers differences of 0 and 1
// only.
PairSearch::Bans PairRuleSudoku::bansOf(const Rule& rule) {
    PairSearch::Bans bans;
    for (const Cell cell : AllCells)
        for (const Step step : rule.steps)
            if ((cell + step).isOnGrid())
                at(rule.difference == 0 ? bans.equal : bans.consecutive, cell).insert(cell + step);
    return bans;
}

GridCover::Found PairRuleSudoku::search(CellView puzzle, const Query& query) {
    return _search.run(puzzle, query, stopFlag());
}

std::optional<Cells> PairRuleSudoku::generateCompleteSudoku() {
    const Cells empty(CellCount);
    while (!isStopped()) {
        // A start that uses up its steps counts as no solution, and the next round begins afresh
        // in another random order.
        Found found = search(empty, {.solutions = 1, .randomOrder = true, .steps = StepsPerStart});
        if (found.solutions > 0)
            return std::move(found.last);
    }
    return std::nullopt;
}

std::optional<GeneratedPuzzle> PairRuleSudoku::generateIncompleteSudoku(int holes) {
    // Made before the digging, so time spent there shortens the thinning.
    const TimeBudget budget(ThinningSeconds);
    std::optional<GeneratedPuzzle> made = digUntilUnique(std::min(holes, _rule.maxRandomHoles));
    if (!made)
        return std::nullopt;
    // Reached only on success; after a failure the former answer stays.
    _answer = made->answer;
    if (holes >= _rule.thinningFrom)
        thin(made->puzzle, rowByRow(), {.budget = budget});
    return finish(std::move(made));
}

DigitSet PairRuleSudoku::getProbableNums(const Grid& grid, Cell cell) const {
    DigitSet digits;
    for (const int digit : DigitSet::all()) {
        const auto forbids = [&](Step step) {
            const Cell other = cell + step;
            // Empty cells must be left out: with a difference of 1, a 0 next door would otherwise
            // ban the digit 1.
            return other.isOnGrid() && at(grid, other) > 0 && std::abs(at(grid, other) - digit) == _rule.difference;
        };
        if (check(grid, cell, digit) && std::ranges::none_of(_rule.steps, forbids))
            digits.insert(digit);
    }
    return digits;
}

bool PairRuleSudoku::checkSudoku(const Grid& grid) const {
    return std::ranges::all_of(AllCells, [&](Cell cell) {
        // The digit is lifted out first, as it would otherwise clash with itself in `check`. Empty
        // cells pass.
        Grid others = grid;
        const int digit = std::exchange(at(others, cell), 0);
        return digit == 0 || getProbableNums(others, cell).contains(digit);
    });
}

std::optional<Cells> PairRuleSudoku::generateSudoku(CellView puzzle) {
    Found found = search(puzzle, {.solutions = 1, .randomOrder = true});
    return found.solutions > 0 ? std::optional(std::move(found.last)) : std::nullopt;
}

bool PairRuleSudoku::DFSForGenerate(Cells& grid) {
    const std::optional<Cells> completed = generateSudoku(grid);
    // Without a completion the grid is assigned its own content.
    grid = completed.value_or(grid);
    return completed.has_value();
}

std::vector<int> PairRuleSudoku::generateOneLine(int length) {
    const DigitOrder digits = randomDigits();
    // Lengths out of range are clamped: 12 gives nine digits and -1 gives none.
    return {digits.begin(), digits.begin() + std::clamp(length, 0, GridSize)};
}

} // namespace tilvaro
