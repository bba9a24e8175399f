/*
 * Tests the search engines from the bottom up: the exact cover on small matrices, then the grid
 * solvers built on it, then the depth-first solver. The exact cover is compared with a plain
 * textbook search in this file, down to the order in which solutions appear. The grid solvers are
 * compared with the reference solver on puzzles dug close to the edge of uniqueness, so that
 * puzzles with no, one and several answers all occur.
 */
#include "Engine/Base/Random.h"
#include "Generator/Search/StandardCover.h"
#include "Generator/Search/Sudoku.h"
#include "Generator/Variants/PairRuleVariants.h"
#include "Generator/Variants/RegionVariants.h"
#include "Tests/Support/Reference/ReferenceSolver.h"
#include "Tests/Support/Reference/VariantSolver.h"

#include <gmock/gmock.h>

#include <functional>
#include <ranges>

namespace tilvaro {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using Matrix = std::vector<std::vector<int>>;

// Numbers each row by its place in the matrix, which is what solution() reports back.
void build(ExactCover& cover, const Matrix& rows) {
    for (int row = 0; row < std::ssize(rows); ++row)
        cover.addRow(rows[row], row);
}

TEST(ExactCover, MeetsRequiredColumnsOnceAndOptionalOnesAtMostOnce) {
    ExactCover cover;
    // Columns 0 to 2 are required, 3 and 4 optional.
    cover.init(3, 2);
    build(cover, {{0, 3}, {1, 2, 3}, {0, 1}, {1, 4}});
    // Builds row 4 by hand as {2, 4}. Together with row 2, {0, 1}, it meets the required columns
    // and leaves optional column 3 unmet. Rows 0 and 1 clash in column 3, and rows 3 and 4 in
    // column 4, so no other choice works.
    cover.add_node_to_column(cover.create_row_head(2, 4), 4);
    EXPECT_EQ(cover.dlx({}).solutions, 1);
    EXPECT_THAT(cover.solution(), UnorderedElementsAre(2, 4));
}

TEST(ExactCover, PlacedRowsAndCoveredColumnsKeepTheirRivalsOut) {
    const Matrix rows{{0, 1}, {0}, {1}};
    ExactCover cover;
    cover.init(2);
    // Placing {0} before the rows are added closes column 0, so rows 0 and 1 are kept out and row
    // 2 alone finishes the cover. The placed row itself isn't part of solution().
    ASSERT_TRUE(cover.placeRow(rows[1]));
    build(cover, rows);
    EXPECT_EQ(cover.dlx({}).solutions, 1);
    EXPECT_THAT(cover.solution(), ElementsAre(2));

    cover.reset();
    build(cover, rows);
    // Covering and uncovering must leave no trace: both {0, 1} alone and {0} with {1} are still
    // found, and the limit of 9 leaves room to notice extras.
    cover.cover(1);
    cover.uncover(1);
    EXPECT_EQ(cover.dlx({.solutions = 9}).solutions, 2);

    cover.reset();
    EXPECT_TRUE(cover.placeRow(rows[0]));
    // Column 0 is already taken, so the row is refused. After that the search must report no
    // solution, even though the first row met both columns.
    EXPECT_FALSE(cover.placeRow(rows[1]));
    EXPECT_EQ(cover.dlx({}).solutions, 0);
}

TEST(ExactCover, GivesUpAtTheStepLimitAndWhenStopped) {
    // Twenty pigeons and nineteen holes would keep it busy for years.
    constexpr int Pigeons = 20;
    Matrix rows;
    for (int pigeon = 0; pigeon < Pigeons; ++pigeon)
        for (int hole = 1; hole < Pigeons; ++hole)
            rows.push_back({pigeon, Pigeons + hole});
    // Pigeons are the required columns 0 to 19 and holes the optional columns 21 to 39; column 20
    // stays unused.
    std::stop_source stopped;
    stopped.request_stop();
    for (const auto& limits : {ExactCover::Limits{.steps = 1000}, {.stop = stopped.get_token()}}) {
        ExactCover cover;
        cover.init(Pigeons, Pigeons);
        build(cover, rows);
        const ExactCover::Outcome outcome = cover.dlx(limits);
        // Zero solutions would also be the result of a finished search, so this flag is what shows
        // that it gave up.
        EXPECT_TRUE(outcome.cutShort);
        EXPECT_EQ(outcome.solutions, 0);
    }
}

/// Algorithm X by the book, for searches too short to weigh columns: the first column with at most one row, else the
/// first with fewest; within a column, rows in the order given. The first `wanted` solutions, each as its rows in the
/// order chosen.
Matrix referenceSolutions(int columns, const Matrix& rows, int wanted) {
    Matrix found;
    std::vector<int> chosen;
    // The depth at which a row was ruled out, or -1 while it is free. Undoing a choice frees just
    // the rows ruled out at its own depth and leaves those of earlier choices alone.
    std::vector<int> rowTakenBy(rows.size(), -1);
    std::vector<bool> columnOpen(columns, true);
    const auto meets = [&](int row, int column) { return std::ranges::find(rows[row], column) != rows[row].end(); };
    std::function<void()> search = [&] {
        int best = -1;
        std::ptrdiff_t fewest = 0;
        for (int column = 0; column < columns; ++column) {
            if (!columnOpen[column])
                continue;
            const auto size = std::ranges::count_if(std::views::iota(0, std::ssize(rows)),
                                                    [&](int row) { return rowTakenBy[row] < 0 && meets(row, column); });
            if (size <= 1) {
                best = column;
                break;
            }
            // The strict comparison keeps the first of several equally short columns.
            if (best < 0 || size < fewest) {
                best = column;
                fewest = size;
            }
        }
        // No column is open, so the chosen rows form a solution.
        if (best < 0) {
            found.push_back(chosen);
            return;
        }
        for (int row = 0; row < std::ssize(rows) && std::ssize(found) < wanted; ++row) {
            if (rowTakenBy[row] >= 0 || !meets(row, best))
                continue;
            const int depth = static_cast<int>(chosen.size());
            chosen.push_back(row);
            // The chosen row meets its own columns, so this rules it out along with its rivals.
            for (const int column : rows[row]) {
                columnOpen[column] = false;
                for (int other = 0; other < std::ssize(rows); ++other)
                    if (rowTakenBy[other] < 0 && meets(other, column))
                        rowTakenBy[other] = depth;
            }
            search();
            for (int& takenBy : rowTakenBy)
                takenBy = takenBy == depth ? -1 : takenBy;
            // A free row meets open columns only, so all of these were open before the choice and
            // can be reopened without a check.
            for (const int column : rows[row])
                columnOpen[column] = true;
            chosen.pop_back();
        }
    };
    search();
    return found;
}

TEST(ExactCover, ChoosesColumnsAndRowsAsTheTextbookDoes) {
    // Latin squares of four with a few cells fixed: rows for (cell, digit) meet a cell, a row-digit and a column-digit.
    constexpr int Side = 4;
    constexpr int Columns = 3 * Side * Side;
    engine::randomGenerator().seed(5);
    for (int round = 0; round < 20; ++round) {
        Matrix rows;
        // Cell 6 with digit 2 lies in row 1, column 2, and meets columns 6, 16 + 4 + 2 = 22 and 32
        // + 8 + 2 = 42. About one row in five is left out at random.
        for (int cell = 0; cell < Side * Side; ++cell)
            for (int digit = 0; digit < Side; ++digit)
                if (randomBelow(5) > 0)
                    rows.push_back({cell, Side * Side + Side * (cell / Side) + digit,
                                    2 * Side * Side + Side * (cell % Side) + digit});
        std::ranges::shuffle(rows, engine::randomGenerator());
        const Matrix expected = referenceSolutions(Columns, rows, 12);
        // Stopping after n solutions must leave the nth one of the textbook search, with its rows
        // in the same order. A round without solutions checks nothing here.
        for (int wanted = 1; wanted <= std::ssize(expected); ++wanted) {
            ExactCover cover;
            cover.init(Columns);
            build(cover, rows);
            ASSERT_EQ(cover.dlx({.solutions = wanted}).solutions, wanted);
            EXPECT_THAT(cover.solution(), testing::ElementsAreArray(expected[wanted - 1])) << round;
        }
    }
}

/// Digs complete grids to around where they stop being unique, and spoils a given of every third puzzle.
void expectCountsOfReference(GridCover&& solver, SudokuType type, int holes) {
    engine::randomGenerator().seed(1);
    std::array<int, 3> timesCounted{};
    Cells complete;
    for (int round = 0; round < 90; ++round) {
        if (round % 30 == 0)
            complete = solver.generateCompleteSudoku().value();
        Cells puzzle = complete;
        // Takes between holes - 9 and holes digits away, so the puzzles straddle the edge of
        // uniqueness.
        digRandom(puzzle, holes - round % 10);
        // The random digit may land on a hole or repeat what was there, so a spoiled puzzle can
        // still have an answer.
        if (round % 3 == 0)
            puzzle[randomBelow(CellCount)] = 1 + randomBelow(GridSize);

        const auto expected = reference::findAnswers({type, puzzle, {}, {}});
        ++timesCounted[expected.size()];
        const SudokuAnswer found = solver.getSudokuAnswer(puzzle);
        // A refusal, -1, and a fruitless search, 0, both mean no answer to the reference.
        ASSERT_EQ(std::max(found.count, 0), expected.size()) << toString(toGrid(puzzle));
        EXPECT_EQ(solver.isSudokuOnlyOneAnswer(puzzle), expected.size() == 1);
        EXPECT_EQ(solver.getSudokuAnswer(puzzle, AnswerSearch::First).isSolved(), !expected.empty());
        if (found.isSolved()) {
            EXPECT_THAT(reference::findAnswers({type, found.answer, {}, {}}), ElementsAre(found.answer));
            EXPECT_TRUE(std::ranges::equal(puzzle, found.answer, [](int a, int b) { return a == 0 || a == b; }));
        }
    }
    // Puzzles with no, one and two answers must all have occurred, or part of the comparison would
    // be empty.
    EXPECT_THAT(timesCounted, testing::Each(testing::Gt(0)));
}

TEST(Searches, CountAsTheReferenceDoes) {
    // The number of holes rises with the strictness of the rules, because stricter rules keep a
    // puzzle unique with fewer givens.
    expectCountsOfReference(StandardCover(), SudokuType::Standard, 54);
    expectCountsOfReference(GridCover(CellCount, GridCover::standardUnits()), SudokuType::Standard, 54);
    expectCountsOfReference(SudokuXBend::DLX(), SudokuType::XBend, 62);
    expectCountsOfReference(SudokuAntiKnight(), SudokuType::AntiKnight, 68);
    expectCountsOfReference(SudokuNonconsecutive(), SudokuType::NonConsecutive, 73);
}

TEST(Searches, RefuseClashingGivensAnywhereAndValuesThatAreNoDigit) {
    StandardCover solver;
    for (const Cell other : AllCells) {
        Grid grid{};
        grid[4][3] = at(grid, other) = 7;
        // When other is {4, 3} itself there is a single 7 and nothing clashes, so the count is 2
        // as for cells out of sight.
        EXPECT_EQ(solver.getSudokuAnswer(toCells(grid)).count, other.sees({4, 3}) ? -1 : 2);
    }
    Cells cells(CellCount);
    cells[40] = 10;
    EXPECT_FALSE(solver.getSudokuAnswer(cells).isSolved());
    EXPECT_FALSE(SudokuX::DLX().getSudokuAnswer(cells).isSolved());
    EXPECT_FALSE(SudokuAntiKnight().getSudokuAnswer(cells).isSolved());
}

TEST(DepthFirst, MakesAndSolvesPuzzles) {
    Sudoku maker;
    const Grid puzzle = maker.generateIncompleteSudoku(45);
    EXPECT_EQ(countFilled(puzzle), 36);
    EXPECT_EQ(reference::countSolutions(puzzle), 1);
    EXPECT_EQ(reference::solve(puzzle), maker.getAnswer());
    EXPECT_EQ(Sudoku::getSudokuAnswer(puzzle), maker.getAnswer());

    Grid solved = puzzle;
    EXPECT_TRUE(Sudoku::DFSForGetResult(solved));
    EXPECT_EQ(solved, maker.getAnswer());
    // An empty grid has a great many answers; the count stops at two.
    EXPECT_EQ(Sudoku::DFSForCheck({}), 2);
    EXPECT_NE(Sudoku::generateCompleteSudoku(), Sudoku::generateCompleteSudoku());
}

TEST(DepthFirst, JudgeLooksBackAndCheckAllAround) {
    Grid grid{};
    grid[4][4] = 5;
    // The 5 at {4, 4} comes later than {4, 0}, so judge() overlooks it and check() does not. From
    // {5, 3} it lies earlier and in the same box, while {6, 3} shares no row, column or box with
    // it.
    EXPECT_TRUE(Sudoku::judge(grid, {4, 0}, 5));
    EXPECT_FALSE(Sudoku::check(grid, {4, 0}, 5));
    EXPECT_FALSE(Sudoku::judge(grid, {5, 3}, 5));
    EXPECT_TRUE(Sudoku::judge(grid, {6, 3}, 5));

    grid = {};
    ASSERT_TRUE(Sudoku::fill(grid, {7, 1, 2, 3, 4, 5, 6, 8, 9}, 0));
    EXPECT_EQ(grid[0][0], 7);
    // Solving returns the grid unchanged only if it is already complete and valid.
    EXPECT_EQ(reference::solve(grid), grid);
}

} // namespace
} // namespace tilvaro
