/*
 * Runs the solver's drivers on whole puzzles and checks their verdicts, what they leave in the
 * grid and which techniques they count. Expected answers come from a separate reference solver, so
 * the solver is not judged by its own results. Many drivers write into the grid passed to them, so
 * the tests hand over copies or assign the puzzle again between calls. Where a test does neither,
 * the next call goes on from what the last one left.
 */
#include "Tests/Solver/Examples.h"
#include "Tests/Solver/Positions.h"
#include "Tests/Support/Reference/ReferenceSolver.h"

namespace tilvaro {
namespace {

using Skill = SudokuSkillType;
using Stats = _solve_solution_data_;

// Each string lists 81 cells, with 0 for an open one. The grade test needs each of these puzzles
// to be accepted by the grader of its name and refused by the other three.
constexpr auto Medium = "000000000510300800000009260060008103400000050981060000000000000300840070024000000";
constexpr auto Hard = "080900071009070063000000800000000000070300000000248005502039080000100000094000500";
constexpr auto Expert = "639000700854000020000000000000290001180400000000050600060503002007009000590000080";

Grid answerOf(const Grid& puzzle) {
    return reference::solve(puzzle).value();
}

/// An answer with one cell missing from each row, column and box, which any kind of single fills.
Grid easyPuzzle() {
    Grid grid = answerOf(gridOf(Medium));
    // The second index steps through 0, 3, 6, 1, 4, 7, 2, 5, 8, which meets each line and each box
    // once. For i = 5 it is 5 % 3 * 3 + 5 / 3 = 7.
    for (int i = 0; i < GridSize; ++i)
        grid[i][i % BoxSize * BoxSize + i / BoxSize] = 0;
    return grid;
}

// The skill must have an entry in the table, because the entry found is read at once.
Grid exampleOf(Skill skill) {
    return gridOf(std::ranges::find(examples::ByTechnique, skill, &examples::Example::skill)->puzzle);
}

TEST(Drivers, EachGradeAcceptsItsOwnPuzzles) {
    struct Case {
        Grid puzzle;
        std::array<bool, 4> basicMediumHardExpert;
    };
    SudokuSolver solver;
    for (const auto& [puzzle, expected] :
         {Case{easyPuzzle(), {true, false, false, false}}, Case{gridOf(Medium), {false, true, false, false}},
          Case{gridOf(Hard), {false, false, true, false}}, Case{gridOf(Expert), {false, false, false, true}}}) {
        // One copy for each grader, so that none starts from digits that another has placed.
        std::array<Grid, 4> grids{puzzle, puzzle, puzzle, puzzle};
        std::array<Stats, 2> stats;
        const std::array accepted{solver.autoSolveByBasic(grids[0]), solver.autoSolveByMedium(grids[1]),
                                  solver.autoSolveByAdvance(grids[2], stats[0]).accepted,
                                  solver.autoSolveByExpert(grids[3], stats[1]).accepted};
        EXPECT_EQ(accepted, expected) << toString(puzzle);
        // The expert driver fills in the answer even for the puzzles that it refuses as too easy.
        EXPECT_EQ(grids[3], answerOf(puzzle));
    }
}

/// Folds what the graders say of a fixed set of puzzles, step counts and all, into one number. A change to any
/// technique's search or to the order of the steps shows here; a change meant to regrade puzzles must update it.
TEST(Drivers, GradesOfAFixedSetOfPuzzlesStayTheSame) {
    std::uint64_t hash = 14695981039346656037U;
    const auto fold = [&hash](std::int64_t value) {
        // Multiplying after each xor makes the result depend on the order of the values too, so
        // the folds below must keep theirs. The unsigned product wraps on overflow.
        hash = (hash ^ static_cast<std::uint64_t>(value)) * 1099511628211U;
    };
    SudokuSolver solver;
    // The count and the seed are part of the expected number: changing either, or what the
    // generator yields for them, changes the hash with the graders untouched.
    for (const auto& [puzzle, answer] : reference::randomMinimalPuzzles(300, /*seed=*/20)) {
        Grid grid = puzzle;
        Stats stats;
        const AdvanceGrade advance = solver.autoSolveByAdvance(grid, stats);
        fold(advance.accepted);
        fold(advance.solved);
        fold(advance.kinds);
        std::ranges::for_each(stats.steps, fold);
        Stats expertStats;
        // The grid is set back to the puzzle and the steps go into fresh stats, so that the first
        // grading does not leak into the second.
        const ExpertGrade expert = solver.autoSolveByExpert(grid = puzzle, expertStats);
        fold(expert.accepted);
        fold(expert.score);
        std::ranges::for_each(expertStats.steps, fold);
    }
    EXPECT_EQ(hash, 3566395215890875291U);
}

TEST(Drivers, WhatBeatsTheSolverCountsAsExpert) {
    // With no givens, all nine digits stay possible in each cell, so no technique has anything to
    // work from. The puzzle is still accepted, with a score of 1000.
    Grid empty{};
    Stats stats;
    const ExpertGrade grade = SudokuSolver().autoSolveByExpert(empty, stats);
    EXPECT_TRUE(grade.accepted);
    EXPECT_EQ(grade.score, 1000);
}

TEST(Drivers, EachKindOfSingleSolvesAlone) {
    SudokuSolver solver;
    for (const auto driver :
         {&SudokuSolver::autoSolveByNakedSingle, &SudokuSolver::autoSolveByHiddenSingleInRow,
          &SudokuSolver::autoSolveByHiddenSingleInCol, &SudokuSolver::autoSolveByHiddenSingleInBox}) {
        Grid grid = easyPuzzle();
        EXPECT_TRUE((solver.*driver)(grid).solved);
        EXPECT_EQ(grid, answerOf(easyPuzzle()));
        // The grid is full by now, so there is nothing left to place.
        EXPECT_FALSE((solver.*driver)(grid).placed);
        EXPECT_FALSE((solver.*driver)(grid = gridOf(Medium)).solved);
    }

    Grid grid = gridOf(Medium);
    EXPECT_FALSE(solver.autoSolveByHiddenSingle(grid));
    // A failed run of the combined driver must leave no digits behind.
    EXPECT_EQ(grid, gridOf(Medium));
    EXPECT_TRUE(solver.autoSolveByHiddenSingle(grid = easyPuzzle()));
}

TEST(Drivers, LockedCandidatesAloneStopShortOfSubsets) {
    SudokuSolver solver;
    Grid grid = gridOf(Medium);
    Stats stats;
    EXPECT_FALSE(solver.autoSolveByPointingAndClaiming(grid, stats));
    // This has to be read before the next call, which goes on with the same grid and stats and
    // does count hidden pairs.
    EXPECT_EQ(stats[Skill::HiddenPair], 0);
    EXPECT_TRUE(solver.autoSolveNumberSet(grid, stats));
    EXPECT_GT(stats[Skill::HiddenPair], 0);
    EXPECT_TRUE(solver.autoSolve(grid = gridOf(Medium), stats).solved);
}

TEST(Drivers, AContradictoryGridIsNeverSolvedEvenWhenItFillsUp) {
    SudokuSolver solver;
    int filledUp = 0;
    for (auto [puzzle, answer] : reference::randomMinimalPuzzles(60, /*seed=*/3)) {
        const CandidateModel model(puzzle);
        const Cell cell = withChoice(model, CellSet::all()).first();
        // The wrong digit is one of the cell's candidates, so it clashes with nothing in sight,
        // but the puzzle's only answer is now out of reach. The cell must have had a choice, or no
        // other candidate would remain to place.
        at(puzzle, cell) = model.candidates(cell).without(at(answer, cell)).first();

        Grid grid = puzzle;
        Stats stats;
        EXPECT_FALSE(solver.autoSolveByBasic(grid));
        // A grid can fill all 81 cells and still be wrong, so a full grid alone must not count as
        // solved.
        filledUp += countFilled(grid) == CellCount ? 1 : 0;
        EXPECT_FALSE(solver.autoSolveByHiddenSingle(grid = puzzle));
        EXPECT_FALSE(solver.autoSolveByNakedSingle(grid = puzzle).solved);
        EXPECT_FALSE(solver.autoSolveCompleted(grid = puzzle, stats));
    }
    // Without at least one such grid, the test would never have reached the case it is named for.
    EXPECT_GT(filledUp, 0);
}

TEST(Drivers, TheKiteDriverWritesNothingWithoutAKite) {
    SudokuSolver solver;
    Grid grid = gridOf(Medium);
    CandidateGrid candidates{};
    Stats stats;
    // No kite is found here, so both the grid and the candidates must come back as they went in;
    // the example below shows that the candidates are written when there is one.
    EXPECT_FALSE(solver.autoSolveTest2(grid, candidates, stats));
    EXPECT_EQ(grid, gridOf(Medium));
    EXPECT_EQ(candidates, CandidateGrid{});
    EXPECT_TRUE(solver.autoSolveTest2(grid = exampleOf(Skill::Kite), candidates, stats));
    EXPECT_NE(candidates, CandidateGrid{});
}

TEST(Drivers, TheTestDriverGoesOnFromGivenCandidates) {
    SudokuSolver solver;
    Grid grid = gridOf(Expert);
    CandidateGrid candidates{};
    Stats stats;
    EXPECT_FALSE(solver.autoSolveTest(grid, candidates, stats).solved);

    const Grid answer = answerOf(grid);
    // Each cell gets its answer as the sole candidate. The driver failed on this puzzle above, so
    // solving it now shows that it works from the candidates passed in.
    for (const Cell cell : AllCells)
        at(candidates, cell) = openCell({at(answer, cell)});
    EXPECT_TRUE(solver.autoSolveTest(grid, candidates, stats).solved);
}

TEST(Training, EveryTechniqueFiresOnItsExample) {
    for (const auto& [skill, text] : examples::ByTechnique) {
        Grid grid = gridOf(text);
        const auto step = SudokuSolver().autoSolveForTraining(grid, skill);
        ASSERT_TRUE(step) << "technique " << static_cast<int>(skill);
        const CandidateModel before(step->before);
        const CandidateModel after(step->after);
        // A technique's step only strikes candidates: both sides must give back the same digits,
        // and at least one candidate must be gone between them.
        EXPECT_EQ(before.grid(), grid);
        EXPECT_EQ(after.grid(), grid);
        EXPECT_NE(removed(before, after), Candidates{});
    }
}

TEST(Training, OnlyTheFirstDriverWritesTheGridWhenItFails) {
    SudokuSolver solver;
    const Grid puzzle = exampleOf(Skill::UniqueLoop1);
    Grid grid = puzzle;
    // The second driver has to go first, while the grid still holds the puzzle to compare with.
    // The first one then finds no naked single to show and leaves the solved grid behind.
    EXPECT_FALSE(solver.autoSolveForTraining2(grid, Skill::UniqueLoop1));
    EXPECT_EQ(grid, puzzle);
    EXPECT_FALSE(solver.autoSolveForTraining(grid, Skill::NakedSingle));
    EXPECT_EQ(grid, answerOf(puzzle));
}

TEST(Training, TheSecondDriverEndsOnTheLastChain) {
    int found = 0;
    for (auto [grid, answer] : reference::randomMinimalPuzzles(40, /*seed=*/4)) {
        const auto step = SudokuSolver().autoSolveForTraining2(grid, Skill::Aic);
        // Not every puzzle needs a chain, so those without one are passed over, and the count at
        // the end makes sure that some were checked.
        if (!step)
            continue;
        ++found;
        CandidateModel after(step->after);
        EXPECT_NE(step->before, step->after);
        // No further chain may be found in the candidates after the step, which is what makes it
        // the last.
        EXPECT_FALSE(SudokuSolver::aic(after, nullptr, nullptr));
    }
    EXPECT_GT(found, 0);
}

TEST(ListSolver, GetsAsFarAsSinglesDoAndStartsAfreshEachTime) {
    SudokuSolver solver;
    // One solver takes all three grids, the easy one first. That one fills every cell's list, so
    // anything kept from it would show in the lists of the next.
    for (Grid grid : {easyPuzzle(), gridOf(Expert), gridOf(Medium)}) {
        testing::internal::CaptureStdout();
        solver.getSudokuAnswer(grid);
        // The solver prints whole grids, each of nine lines of nine digits and then a blank line,
        // and must print at least one.
        EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::MatchesRegex("((([0-9] ){9}\n){9}\n)+"));

        solver.autoSolveByBasic(grid);
        // A list counts as an element once its cell is settled, so the count must equal the cells
        // that the basic driver fills from the same puzzle.
        EXPECT_EQ(SudokuSolver::getSudokuElemCount(solver.cellLists()), countFilled(grid));
        const CandidateModel model(grid);
        for (const Cell cell : AllCells)
            EXPECT_EQ(at(solver.cellLists(), cell),
                      at(grid, cell) != 0 ? DigitSet{at(grid, cell)} : model.candidates(cell));
    }
}

} // namespace
} // namespace tilvaro
