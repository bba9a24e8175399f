/*
 * Solves puzzles by placing singles until none are left, applying the first technique that works,
 * and starting over. The public solvers differ mainly in the list of steps they pass to
 * `solveWith` and in how they judge the outcome. Techniques are counted in a `Stats` record, from
 * which the grades are worked out. A record passed in by the caller is added to and not reset, so
 * earlier counts carry into the result.
 */
#include "Solver/SudokuSolver.h"

#include <numeric>

namespace tilvaro {
namespace {

using Stats = _solve_solution_data_;

/// One technique beyond singles. Returns whether it removed something.
using Step = bool (*)(CandidateModel& model, Stats* stats);

bool pointingStep(CandidateModel& model, Stats* stats) {
    const bool removed = SudokuSolver::pointing(model);
    if (removed)
        countStep(stats, SudokuSkillType::Pointing);
    return removed;
}

// Counts one step for each line that `claiming` reports, where `pointingStep` adds one per
// successful call. It writes without a null check, so `stats` must point to a record;
// `applyFirstStep` passes one.
bool claimingStep(CandidateModel& model, Stats* stats) {
    const int lines = SudokuSolver::claiming(model);
    (*stats)[SudokuSkillType::Claiming] += lines;
    return lines > 0;
}

bool subsetStep(CandidateModel& model, Stats* stats) {
    // Stops at the first size that works, so triples and quadruples wait until no pair is found.
    return std::ranges::any_of(std::array{2, 3, 4},
                               [&](int size) { return SudokuSolver::numberSet(model, size, stats, nullptr); });
}

template <auto Finder>
bool withoutRecord(CandidateModel& model, Stats* stats) {
    return Finder(model, stats, nullptr);
}

// These two steps have names because they are looked up by address: `stepsUpTo` searches for
// `XChainStep`, and the training solver skips `UniqueLoopStep`.
constexpr Step UniqueLoopStep = withoutRecord<UniqueLoop::uniqueLoop>;
constexpr Step XChainStep = withoutRecord<SudokuSolver::xchain>;

/// Every technique, from the easiest to the hardest. Grades depend on this order.
constexpr auto AllSteps = std::to_array<Step>({
    pointingStep,
    claimingStep,
    subsetStep,
    SudokuSolver::fish,
    withoutRecord<SudokuSolver::alp>,
    withoutRecord<SudokuSolver::emptyRectangle>,
    withoutRecord<UniqueRectangle::uniqueRectangle>,
    UniqueLoopStep,
    withoutRecord<SudokuSolver::bivalueUniversalGrave>,
    withoutRecord<SudokuSolver::wing>,
    SudokuSolver::skyscraper,
    SudokuSolver::kite,
    withoutRecord<FishSolver::fish>,
    XChainStep,
    withoutRecord<SudokuSolver::aic>,
    SudokuSolver::trial,
});

// Leaves out the six techniques that stand between fish and skyscraper in `AllSteps`, so they
// cannot make progress before a kite is tried.
constexpr auto KiteSteps = std::to_array<Step>(
    {pointingStep, claimingStep, subsetStep, SudokuSolver::fish, SudokuSolver::skyscraper, SudokuSolver::kite});

std::span<const Step> stepsUpTo(Step last) {
    // The + 1 includes `last` itself: `subsetStep` is at index 2 and gives three steps. `last`
    // must be in `AllSteps`, or the range would run past its end.
    return {AllSteps.begin(), std::ranges::find(AllSteps, last) + 1};
}

// The three limits measure different things: steps of any technique, distinct techniques, and
// steps of the chain techniques alone.
constexpr int MediumSteps = 4;
constexpr int AdvanceKinds = 10;
constexpr int ExpertChainSteps = 9;

/// The techniques that `getSSDCount` knows.
constexpr int CountedSkills = 93;

// At most one step succeeds per call, and each call begins again at the easiest. A model without
// candidates, solved or not, is left alone. With `skipped` null, every step is tried.
bool applyFirstStep(CandidateModel& model, std::span<const Step> steps, Stats& stats, Step skipped = nullptr) {
    const bool open = !model.holdersOfAny(DigitSet::all()).empty();
    return open && std::ranges::any_of(steps, [&](Step step) { return step != skipped && step(model, &stats); });
}

bool placeSinglesOnce(CandidateModel& model) {
    return Singles::placeSingles(model, Singles::Kinds::Both, SudokuSolver::setSudokuNumber);
}

/// Places singles and applies the first step that works, over and over. Returns whether it placed a digit.
bool solveWith(CandidateModel& model, std::span<const Step> steps, Stats& stats) {
    bool placed = false;
    // Ends only when no step reports progress, so a step must return true only if it changed the
    // model; otherwise this would loop forever. `placed` records singles alone, not removals.
    do {
        while (placeSinglesOnce(model))
            placed = true;
    } while (applyFirstStep(model, steps, stats));
    return placed;
}

bool solveWith(Grid& grid, std::span<const Step> steps, Stats& stats) {
    CandidateModel model(grid);
    solveWith(model, steps, stats);
    grid = model.grid();
    return isSolved(grid);
}

/// Hands the model's grid to the caller.
SinglesResult finish(Grid& grid, const CandidateModel& model, bool placed) {
    // The second value needs a placed digit as well, so a grid that arrives already solved yields
    // false for both.
    grid = model.grid();
    return {placed, placed && isSolved(grid)};
}

SinglesResult solveBySingles(Grid& grid, Singles::Kinds kinds) {
    CandidateModel model(grid);
    bool placed = false;
    while (Singles::placeSingles(model, kinds, SudokuSolver::convertOnlyOneCandidatesToSingle))
        placed = true;
    return finish(grid, model, placed);
}

SinglesResult solveByHiddenSinglesIn(Grid& grid, SUDOKU_AREA area) {
    CandidateModel model(grid);
    // Searches afresh after each placement, since `place` removes candidates and can uncover or
    // use up other singles.
    while (const auto single = Singles::findHiddenSingle(model, area))
        model.place(single->cell, single->digit);
    // Must be compared before `grid` is overwritten in the next line.
    const bool placed = model.grid() != grid;
    grid = model.grid();
    return {placed, isSolved(grid)};
}

/// The given candidates if every empty cell has some, else those that the grid leaves.
CandidateModel resume(const Grid& grid, CandidateGrid candidates) {
    // Solved cells are rewritten from `grid`, so only the notes of empty cells matter. One empty
    // cell without notes discards them all. `candidates` is a copy, and the caller's own stays as
    // it was.
    for (const Cell cell : AllCells) {
        if (at(grid, cell) != 0)
            at(candidates, cell) = solvedCell(at(grid, cell));
        else if (at(candidates, cell)[0] == 0)
            return CandidateModel(grid);
    }
    return CandidateModel(candidates);
}

} // namespace

SinglesResult SudokuSolver::autoSolveByNakedSingle(Grid& grid) {
    return solveBySingles(grid, Kinds::Naked);
}

SinglesResult SudokuSolver::autoSolveByHiddenSingleInRow(Grid& grid) {
    return solveByHiddenSinglesIn(grid, SUDOKU_AREA::Row);
}

SinglesResult SudokuSolver::autoSolveByHiddenSingleInBox(Grid& grid) {
    return solveByHiddenSinglesIn(grid, SUDOKU_AREA::Box);
}

SinglesResult SudokuSolver::autoSolveByHiddenSingleInCol(Grid& grid) {
    return solveByHiddenSinglesIn(grid, SUDOKU_AREA::Column);
}

bool SudokuSolver::autoSolveByHiddenSingle(Grid& grid) {
    // Works on a copy, so that a failed attempt leaves the caller's grid untouched.
    // `autoSolveByBasic` hands back partial progress instead.
    Grid worked = grid;
    solveBySingles(worked, Kinds::Hidden);
    if (!isSolved(worked))
        return false;
    grid = worked;
    return true;
}

bool SudokuSolver::autoSolveByBasic(Grid& grid) {
    solveBySingles(grid, Kinds::Both);
    return isSolved(grid);
}

bool SudokuSolver::autoSolveByPointingAndClaiming(Grid& grid, Stats& stats) {
    return solveWith(grid, stepsUpTo(claimingStep), stats);
}

bool SudokuSolver::autoSolveNumberSet(Grid& grid, Stats& stats) {
    return solveWith(grid, stepsUpTo(subsetStep), stats);
}

bool SudokuSolver::autoSolveCompleted(Grid& grid, Stats& stats) {
    return solveWith(grid, AllSteps, stats);
}

SinglesResult SudokuSolver::autoSolve(Grid& grid, Stats& stats) {
    CandidateModel model(grid);
    const bool placed = solveWith(model, stepsUpTo(subsetStep), stats);
    return finish(grid, model, placed);
}

bool SudokuSolver::solveBase(CandidateModel& model) {
    return placeSinglesOnce(model);
}

// Needs a solved grid and at least four steps in total. Two pointing steps and one claiming call
// that reports two lines are enough: 2 + 2 = 4.
bool SudokuSolver::autoSolveByMedium(Grid& grid) {
    Stats stats;
    const bool solved = solveWith(grid, stepsUpTo(subsetStep), stats);
    return solved && std::reduce(stats.steps.begin(), stats.steps.end()) >= MediumSteps;
}

AdvanceGrade SudokuSolver::autoSolveByAdvance(Grid& grid, Stats& stats) {
    // Stops at X-chains, leaving `aic` and `trial` out, so a grid that needs either counts as
    // unsolved here.
    const bool solved = solveWith(grid, stepsUpTo(XChainStep), stats);
    const int kinds = getSSDCount(&stats);
    return {solved && kinds >= AdvanceKinds, solved, kinds};
}

ExpertGrade SudokuSolver::autoSolveByExpert(Grid& grid, Stats& stats) {
    using enum SudokuSkillType;
    // A grid that all the steps together cannot finish still gets true, with a fixed score in
    // place of a counted one.
    if (!autoSolveCompleted(grid, stats))
        return {true, ExpertGrade::UnsolvedScore};
    int score = 0;
    for (const SudokuSkillType skill :
         {SWing, LWing, HWing, ContinuousNiceLoop, UnitForcingChains, ContradictionForcingChains, XChain, Aic})
        score += stats[skill];
    // Both chain kinds must occur as well as the total: 4 `Aic` and 5 `XChain` steps score 9 and
    // pass, while 9 `Aic` steps alone do not.
    return {stats[Aic] > 0 && stats[XChain] > 0 && score >= ExpertChainSteps, score};
}

SinglesResult SudokuSolver::autoSolveTest(Grid& grid, CandidateGrid& candidates, Stats& stats) {
    CandidateModel model = resume(grid, candidates);
    const bool placed = solveWith(model, KiteSteps, stats);
    candidates = model.toCandidateGrid();
    return finish(grid, model, placed);
}

std::optional<SinglesResult> SudokuSolver::autoSolveTest2(Grid& grid, CandidateGrid& candidates, Stats& stats) {
    CandidateModel model(grid);
    const bool placed = solveWith(model, KiteSteps, stats);
    // Returns before `grid` and `candidates` are written, so both keep their values when no kite
    // is counted; `stats` has changed by then.
    if (stats[SudokuSkillType::Kite] == 0)
        return std::nullopt;
    candidates = model.toCandidateGrid();
    return finish(grid, model, placed);
}

std::optional<TrainingStep> SudokuSolver::autoSolveForTraining(Grid& grid, SudokuSkillType skill) {
    CandidateModel model(grid);
    Stats stats;
    for (;;) {
        while (placeSinglesOnce(model)) {
        }
        // Stored before the step, so the caller's grid matches the `before` candidates, and it is
        // updated even when the skill never turns up.
        grid = model.grid();
        const CandidateModel before = model;
        if (!applyFirstStep(model, AllSteps, stats))
            return std::nullopt;
        // The counters start at zero here, so the first positive count means that the step just
        // applied used the skill.
        if (stats[skill] > 0)
            return TrainingStep{before.toCandidateGrid(), model.toCandidateGrid()};
    }
}

std::optional<TrainingStep> SudokuSolver::autoSolveForTraining2(Grid& grid, SudokuSkillType skill) {
    CandidateModel model(grid);
    CandidateModel before = model;
    Stats stats;
    for (;;) {
        while (solveBase(model)) {
        }
        // Tested after the singles, so the `after` side also contains the digits that the step
        // made possible. The first round cannot stop here, because nothing has been counted yet.
        if (stats[skill] > 0)
            break;
        before = model;
        if (!applyFirstStep(model, AllSteps, stats, /*skipped=*/UniqueLoopStep))
            return std::nullopt;
    }
    TrainingStep step{before.toCandidateGrid(), model.toCandidateGrid()};
    removeOtherCandidatesForTrain(skill, model, step);
    grid = model.grid();
    return step;
}

void SudokuSolver::removeOtherCandidatesForTrain(SudokuSkillType skill, CandidateModel& model, TrainingStep& step) {
    // Each further success moves the pair along: the old `after` becomes the new `before`, and the
    // pair ends up around the last chain found. For other skills the step stays as it is.
    while (skill == SudokuSkillType::Aic && aic(model, nullptr, nullptr))
        step = {step.after, model.toCandidateGrid()};
}

void SudokuSolver::convertOnlyOneCandidatesToSingle(CandidateModel& model, Cell cell, int digit) {
    // Only the peers that `withChoice` returns lose the digit. The other holders are spared and
    // keep it, although it now stands in a cell they see.
    const CellSet holders = peersOf(cell) & model.holders(digit);
    model.place(cell, digit, /*spared=*/holders - withChoice(model, holders));
}

int SudokuSolver::getSSDCount(const Stats* stats) {
    if (stats == nullptr)
        return 0;
    // Counts techniques, not steps: five pointing steps and one kite give 2. Counters from index
    // 93 onwards are ignored.
    return static_cast<int>(
        std::ranges::count_if(std::span(stats->steps).first(CountedSkills), [](int steps) { return steps > 0; }));
}

} // namespace tilvaro
