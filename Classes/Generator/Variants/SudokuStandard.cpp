/*
 * Makes standard puzzles by digging, thinning and judging. digUntilUnique supplies a puzzle with
 * one answer, thin takes out further givens, and a solver or a wanted count decides whether the
 * puzzle is kept; a refused one is dropped and the next is dug from scratch. The loops end when
 * the digging gives nothing. Hard and expert puzzles come from MinimalPuzzles instead and are
 * graded against a time budget, with the best one so far as the fallback.
 */
#include "Generator/Variants/SudokuStandard.h"

#include "Core/Grid/SudokuHelper.h"
#include "Generator/Search/MinimalPuzzles.h"
#include "Solver/SudokuSolver.h"

#include <algorithm>

namespace tilvaro::SudokuStandard {

namespace {

// Holes dug at random, before any thinning.
constexpr int EasyHoles = 40;
constexpr int EasyTestHoles = 3;
constexpr int MediumHoles = 53;
constexpr int QuickHoles = 40;
constexpr int KiteHoles = 45;
constexpr int NakedSingleHoles = 51;
constexpr int HiddenSingleHoles = 55;
constexpr int GivenCountHoles = 48;
constexpr int MaxRandomHoles = 55;

std::vector<int> pooledCellOrder() {
    const auto order = SudokuHelper::getRandom81Ptr();
    return {order.begin(), order.end()};
}

/// Passes over the half of all minimal puzzles that singles and locked candidates solve, quicker than a grader can.
DLX::Result nextDemanding(MinimalPuzzles& tries, const StopFlag& stop) {
    BandSearch probe;
    while (!stop.stop_requested()) {
        GeneratedPuzzle made = tries.next();
        // With no guess allowed, the probe gives up once its own deductions run out, so giving up
        // is what marks a puzzle as demanding enough to keep.
        probe.count(made.puzzle, {.guesses = 0});
        if (probe.gaveUp())
            return made;
    }
    return std::nullopt;
}

struct Verdict {
    bool accepted = false;
    int merit = 0; ///< how near the puzzle came
};

/// The first minimal puzzle that `grade` accepts. When the time runs out, the first of most merit above `least`, or
/// else the last.
DLX::Result findGraded(double seconds, const StopFlag& stop, int least, Verdict (*grade)(Grid puzzle)) {
    const TimeBudget budget(seconds);
    MinimalPuzzles tries(QuickHoles);
    DLX::Result best;
    // Merit has to exceed this floor. The hard recipe passes 0, so a puzzle of merit 0 never
    // becomes the best and can be returned only as the last one tried; the expert recipe passes
    // -1, so a score of 0 already counts.
    int bestMerit = least;
    while (DLX::Result made = nextDemanding(tries, stop)) {
        const Verdict verdict = grade(toGrid(made->puzzle));
        if (verdict.accepted)
            return made;
        if (verdict.merit > bestMerit) {
            bestMerit = verdict.merit;
            best = made;
        }
        // Checked only after a puzzle has been graded, so there is one to return even when the
        // budget is tiny, and one long grading can overrun the time.
        if (budget.isSpent())
            return best ? best : made;
    }
    // Reached only through the stop flag. Whatever was best until then is dropped.
    return std::nullopt;
}

} // namespace

DLX::Result DLX::generateSudokuEasy() {
    return generateBasic(EasyHoles);
}

DLX::Result DLX::generateSudokuEasyForTest() {
    return generateBasic(EasyTestHoles);
}

DLX::Result DLX::generateBasic(int holes) {
    while (Result made = digUntilUnique(holes)) {
        // The solver gets a grid of its own, so what it fills in does not touch the puzzle that is
        // returned.
        if (Grid grid = toGrid(made->puzzle); SudokuSolver().autoSolveByBasic(grid))
            return finish(std::move(made));
    }
    return std::nullopt;
}

DLX::Result DLX::generateMinimal(int randomHoles) {
    static const std::vector<int> order = rowByRow();
    Result made = digUntilUnique(randomHoles);
    if (made)
        thin(made->puzzle, order);
    // The flag is read after thinning, so a puzzle whose thinning may have been cut short is not
    // handed out as minimal.
    return isStopped() ? std::nullopt : std::move(made);
}

DLX::Result DLX::generateMinimalUntil(int randomHoles, const std::function<bool(Grid&)>& accepts) {
    // An empty result, from a stop or from digging that found nothing, ends the loop; a refusal by
    // `accepts` only starts another round.
    while (Result made = generateMinimal(randomHoles)) {
        if (Grid grid = toGrid(made->puzzle); accepts(grid))
            return finish(std::move(made));
    }
    return std::nullopt;
}

DLX::Result DLX::generateSudokuWithLessNumAndFast() {
    return generateMinimal(QuickHoles);
}

DLX::Result DLX::generateSudokuMedium() {
    return generateMinimalUntil(MediumHoles, [](Grid& grid) { return SudokuSolver().autoSolveByMedium(grid); });
}

DLX::Result DLX::generateSudokuHard(double seconds) {
    // A puzzle that no technique beyond singles solves is no better than the last one tried.
    return finish(findGraded(seconds, stopFlag(), 0, [](Grid puzzle) {
        _solve_solution_data_ stats;
        const AdvanceGrade grade = SudokuSolver().autoSolveByAdvance(puzzle, stats);
        return Verdict{grade.accepted, grade.solved ? grade.kinds : 0};
    }));
}

DLX::Result DLX::generateSudokuExpert(double seconds) {
    // Any puzzle that the grader turned down will do, even one without a chain step.
    return finish(findGraded(seconds, stopFlag(), -1, [](Grid puzzle) {
        _solve_solution_data_ stats;
        const ExpertGrade grade = SudokuSolver().autoSolveByExpert(puzzle, stats);
        return Verdict{grade.accepted, grade.score};
    }));
}

DLX::Result DLX::generateSudokuTest() {
    return generateMinimalUntil(KiteHoles, [](Grid& grid) {
        CandidateGrid candidates{};
        _solve_solution_data_ stats;
        return SudokuSolver().autoSolveTest2(grid, candidates, stats).has_value();
    });
}

DLX::Result DLX::generateSudokuNakedSingle() {
    return generateMinimalUntil(NakedSingleHoles,
                                [](Grid& grid) { return SudokuSolver().autoSolveByNakedSingle(grid).solved; });
}

DLX::Result DLX::generateSudokuHiddenSingle() {
    return generateMinimalUntil(HiddenSingleHoles,
                                [](Grid& grid) { return SudokuSolver().autoSolveByHiddenSingle(grid); });
}

DLX::Result DLX::generateIncompleteSudoku(int holes) {
    // For 56 or more, 55 random holes are dug and thinning goes on from there, so the final number
    // of holes is whatever thinning reaches and need not match the request.
    return holes > MaxRandomHoles ? generateMinimal(MaxRandomHoles) : digUntilUnique(holes);
}

DLX::Result DLX::generateSudokuByMap(CellView map) {
    // The holes are fixed, so only another grid can help.
    while (std::optional<Cells> answer = generateCompleteSudoku()) {
        Cells puzzle(CellCount);
        // The transform ends with the shorter range, so `map` needs an entry for each cell. It
        // must also keep enough givens for one answer to be possible, because the loop runs until
        // such a grid turns up or generation gives nothing.
        std::ranges::transform(*answer, map, puzzle.begin(), [](int digit, int keep) { return keep != 0 ? digit : 0; });
        if (isSudokuOnlyOneAnswer(puzzle))
            return finish(GeneratedPuzzle{std::move(puzzle), std::move(*answer)});
    }
    return std::nullopt;
}

DLX::Result DLX::generateWithGivenNumCount(int givens) {
    // 21 givens and more start from plain random holes; 20 and fewer start from the evenly spread
    // ones.
    if (givens <= FewestGivens)
        return generateWithGivenNumCountLess21(givens);
    return adjustGivens(givens, [](Cells& puzzle) { makeSudokuIncomplete3(puzzle, GivenCountHoles); });
}

DLX::Result DLX::generateWithGivenNumCountLess21(int givens) {
    // Requests below the minimum are raised to it, so 17 is treated as 20.
    return adjustGivens(std::max(givens, FewestGivens),
                        [](Cells& puzzle) { makeSudokuIncomplete2(puzzle, GivenCountHoles); });
}

/// Starts from a puzzle with one answer, and adds or removes givens in a random order.
DLX::Result DLX::adjustGivens(int givens, const Dig& dig) {
    while (Result made = digUntilUnique(dig)) {
        const std::vector<int> order = pooledCellOrder();
        // With 33 givens at the start (81 cells less 48 holes) and 25 wanted, the surplus is 8 and
        // thinning must remove all 8, or the puzzle is dropped and another dug. With 40 wanted,
        // the surplus is -7 and givens are added, which cannot cost the puzzle its single answer.
        const int surplus = countGivens(made->puzzle) - givens;
        if (surplus <= 0)
            addGivens(*made, order, givens);
        else if (thin(made->puzzle, order, {.holes = surplus, .allOrNothing = true}) < surplus)
            continue;
        return finish(std::move(made));
    }
    return std::nullopt;
}

void DLX::makeSudokuIncomplete2(Cells& cells, int holes) {
    std::array<int, GridSize> ofColumn{};
    std::array<int, GridSize> ofRow{};
    std::array<int, GridSize> ofBox{};
    std::array<int, GridSize + 1> ofDigit{};
    // The order is walked once, so when too many cells have to be passed over, fewer than `holes`
    // are emptied.
    for (const int index : SudokuHelper::getRandom81Ptr()) {
        if (holes <= 0)
            return;
        const Cell cell = Cell::fromIndex(index);
        int& digit = cells[cell.bufferIndex()];
        // The counters are picked while the cell still holds its digit, because `digit` refers to
        // the cell itself and is 0 after the emptying. The grid must be complete: a cell already
        // empty would be counted again.
        const std::array emptied{&ofColumn[cell.x], &ofRow[cell.y], &ofBox[cell.box()], &ofDigit[digit]};
        // A count of 8 means that a single given is left in that line, box or digit, and this cell
        // is it.
        if (std::ranges::any_of(emptied, [](const int* count) { return *count == GridSize - 1; }))
            continue;
        for (int* count : emptied)
            ++*count;
        digit = 0;
        --holes;
    }
}

void DLX::makeSudokuIncomplete3(Cells& cells, int holes) {
    // The clamp keeps `first` within the order: -1 empties nothing and 90 empties all 81 cells.
    for (const int index : SudokuHelper::getRandom81Ptr().first(std::clamp(holes, 0, CellCount)))
        cells[Cell::fromIndex(index).bufferIndex()] = 0;
}

} // namespace tilvaro::SudokuStandard
