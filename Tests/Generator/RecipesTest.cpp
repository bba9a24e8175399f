/*
 * Runs the puzzle generators and holds their output to what a separate reference solver finds.
 * Most tests pass a generated puzzle through checked() or checkedMinimal(), which confirm the
 * answer and, for the second, that no given can be spared; the grid they return then goes on to a
 * grader or a count of givens. The variant tests look at the board layouts and pair rules
 * themselves. Puzzles are drawn from one shared random generator, so adding or reordering calls
 * within a test changes the puzzles that follow.
 */
#include "Engine/Base/Random.h"
#include "Generator/Entries/ClueEntries.h"
#include "Generator/Entries/TrainingEntries.h"
#include "Generator/Entries/VariantEntries.h"
#include "Generator/Packs/CollectionRecipes.h"
#include "Generator/Search/MinimalPuzzles.h"
#include "Generator/Search/Sudoku.h"
#include "Generator/TrainingSkills.h"
#include "Generator/Variants/JigsawPartition.h"
#include "Generator/Variants/PairRuleVariants.h"
#include "Generator/Variants/SudokuHuiwen.h"
#include "Generator/Variants/SudokuJigsaw.h"
#include "Generator/Variants/SudokuLED.h"
#include "Generator/Variants/SudokuShape.h"
#include "Generator/Variants/SudokuStandard.h"
#include "Generator/Variants/SudokuWindMill.h"
#include "Generator/Variants/SwapRectangles.h"
#include "Solver/SudokuSolver.h"
#include "Tests/Support/Reference/ReferenceSolver.h"
#include "Tests/Support/Reference/VariantSolver.h"

#include <gmock/gmock.h>

#include <set>

namespace tilvaro {
namespace {

class Recipes : public testing::Test {
protected:
    // Every test gets a fresh fixture, so each starts from the same random state whichever tests
    // ran before it. Members are constructed before this body, so the seed governs what they draw
    // later, not what their constructors might draw.
    Recipes() { engine::randomGenerator().seed(1); }

    /// The puzzle, once the reference solver has confirmed its answer as the only one.
    static Grid checked(const std::optional<GeneratedPuzzle>& made) {
        // value() throws when the generator delivered nothing, so the test fails here and the
        // later made-> has a puzzle to read.
        const Grid puzzle = toGrid(made.value().puzzle);
        EXPECT_EQ(reference::countSolutions(puzzle), 1);
        EXPECT_EQ(reference::solve(puzzle), toGrid(made->answer));
        return puzzle;
    }

    // Adds minimality to checked(): with any one given taken away, the puzzle must have a second
    // answer.
    static Grid checkedMinimal(const std::optional<GeneratedPuzzle>& made) {
        const Grid puzzle = checked(made);
        for (const Cell cell : AllCells) {
            Grid thinner = puzzle;
            // exchange() empties the cell and returns what it held, so a hole ends the test at the
            // left operand without a count. For a given, the right operand already sees the
            // emptied cell. Comparing with exactly 2 presumes a count that stops at two.
            EXPECT_TRUE(std::exchange(at(thinner, cell), 0) == 0 || reference::countSolutions(thinner) == 2);
        }
        return puzzle;
    }

    SudokuStandard::DLX standard;
    SudokuSolver solver;
    _solve_solution_data_ stats;
};

TEST_F(Recipes, EachStandardDifficultyPassesItsGrader) {
    constexpr double AmpleSeconds = 1000;
    // Easy puzzles are held to a single answer, while the three harder kinds must be minimal as
    // well.
    Grid grid = checked(standard.generateSudokuEasy());
    EXPECT_TRUE(solver.autoSolveByBasic(grid));
    grid = checkedMinimal(standard.generateSudokuMedium());
    EXPECT_TRUE(solver.autoSolveByMedium(grid));
    grid = checkedMinimal(standard.generateSudokuHard(AmpleSeconds));
    EXPECT_TRUE(solver.autoSolveByAdvance(grid, stats).accepted);
    grid = checkedMinimal(standard.generateSudokuExpert(AmpleSeconds));
    stats = {};
    EXPECT_TRUE(solver.autoSolveByExpert(grid, stats).accepted);
}

TEST_F(Recipes, PuzzlesThatShareAnAnswerAreAllMinimal) {
    MinimalPuzzles puzzles(40);
    // next() sits in the initializer, so it runs on all 1200 passes, while the slow check runs on
    // passes 0, 40, 80 and so on, 30 in total.
    for (int made = 0; made < 1200; ++made)
        if (const GeneratedPuzzle next = puzzles.next(); made % 40 == 0)
            checkedMinimal(next);
}

TEST_F(Recipes, HardAndExpertStillDeliverWhenTheTimeIsUp) {
    // With no time at all a puzzle must still come back, single-answered and minimal. No grader is
    // run, so its difficulty is left open.
    checkedMinimal(standard.generateSudokuHard(0));
    checkedMinimal(standard.generateSudokuExpert(0));
}

TEST_F(Recipes, TheStandardOnesOnNoMenuKeepTheirPromises) {
    EXPECT_EQ(countFilled(checked(standard.generateSudokuEasyForTest())), 78);
    // The argument is the number of holes: 81 - 55 = 26 givens. One hole more, at 56, and the
    // expectation changes from an exact count to minimality.
    EXPECT_EQ(countFilled(checked(standard.generateIncompleteSudoku(55))), 26);
    checkedMinimal(standard.generateIncompleteSudoku(56));

    Grid grid = checkedMinimal(standard.generateSudokuNakedSingle());
    EXPECT_TRUE(solver.autoSolveByNakedSingle(grid).solved);
    grid = checkedMinimal(standard.generateSudokuHiddenSingle());
    EXPECT_TRUE(solver.autoSolveByHiddenSingle(grid));
    grid = checkedMinimal(standard.generateSudokuTest());
    CandidateGrid candidates{};
    solver.autoSolveTest(grid, candidates, stats);
    EXPECT_GT(stats[SudokuSkillType::Kite], 0);

    Cells chequered(CellCount);
    // Even indices give 41 marked cells. A line has nine cells, an odd number, so the parity flips
    // from one line to the next and the marks form a chequerboard: 0 and 2 are kept, 9 is not, 10
    // is.
    for (int cell = 0; cell < CellCount; cell += 2)
        chequered[cell] = 1;
    const Cells puzzle = toCells(checked(standard.generateSudokuByMap(chequered)));
    EXPECT_TRUE(std::ranges::equal(puzzle, chequered, [](int digit, int keep) { return (digit != 0) == (keep != 0); }));
}

TEST_F(Recipes, BalancedDiggingLeavesSomethingOfEveryUnitAndDigit) {
    Cells cells = standard.generateCompleteSudoku().value();
    // Asks for all 81 cells to be emptied, so where the digging ends is decided by the method's
    // own limits and not by the number requested.
    SudokuStandard::DLX::makeSudokuIncomplete2(cells, CellCount);
    EXPECT_LT(countGivens(cells), 25);
    // Ten distinct values are the zero of the empty cells plus all nine digits.
    EXPECT_EQ(std::set(cells.begin(), cells.end()).size(), 10);
    for (const GridCover::Unit& unit : GridCover::standardUnits())
        EXPECT_TRUE(std::ranges::any_of(unit, [&](int cell) { return cells[cell] != 0; }));
}

TEST_F(Recipes, AnEmptySwapRectangleMeansTwoAnswers) {
    const Grid complete = Sudoku::generateCompleteSudoku();
    const SudokuStandard::SwapRectangles found = SudokuStandard::parseSudokuRect(complete);
    ASSERT_FALSE(found.rectangles.empty());
    // The four corners hold two digits crosswise. Once all four are empty the digits can trade
    // places without disturbing any row, column or box, which gives the second answer.
    for (const auto& corners : found.rectangles) {
        Grid puzzle = complete;
        // On the full grid the verdict on a corner follows its mark; with the other three corners
        // empty, as below, it must be true whatever the mark.
        EXPECT_EQ(SudokuStandard::isRemoveNumPass(puzzle, corners[0], found), at(found.marks, corners[0]) > 1);
        at(puzzle, corners[1]) = at(puzzle, corners[2]) = at(puzzle, corners[3]) = 0;
        EXPECT_TRUE(SudokuStandard::isRemoveNumPass(puzzle, corners[0], found));
        at(puzzle, corners[0]) = 0;
        EXPECT_EQ(reference::countSolutions(puzzle), 2);
    }
}

TEST_F(Recipes, NothingComesOfAStoppedRequest) {
    // Stop is requested before any generator is called, so each must notice it by itself and
    // return an empty result.
    std::stop_source stopped;
    stopped.request_stop();
    const StopFlag stop = stopped.get_token();
    for (const auto entry : {generateSudokuStandard, generateSudokuX, generateSudokuJigsaw, generateSudokuLED,
                             generateSudokuWindMill, generateSudokuAntiKnight, generateSudokuNonConsecutive})
        for (const SudokuDifficulty difficulty : {SudokuDifficulty::Easy, SudokuDifficulty::Expert})
            EXPECT_TRUE(entry(difficulty, stop).empty());
    for (const SudokuSkillType skill : TrainingSkills)
        EXPECT_TRUE(generateSudokuTrain(skill, stop).empty());
    EXPECT_TRUE(generateSudokuWithGivenNumCount(20, stop).empty());
    EXPECT_TRUE(generateSudokuMulti21(SudokuType::Multi2Layout4, SudokuDifficulty::Expert, stop).empty());
    // This one reports through a callback, so a single call of it is the failure.
    generateSubsetCollection([](const Grid&) { ADD_FAILURE(); }, stop);
}

void expectNineConnectedRegions(const Grid& numbers) {
    const std::vector<Region> regions = numberedRegions(numbers);
    ASSERT_EQ(regions.size(), 9);
    for (const Region& region : regions) {
        EXPECT_EQ(region.size(), 9);
        // Grows the reached set from one cell through side neighbours. While a connected region is
        // incomplete, each pass adds at least one cell, so nine passes are more than enough. The
        // set holds cells of this region alone, so neighbours off the board or in another region
        // don't count.
        std::set reached{region.front()};
        for (size_t pass = 0; pass < region.size(); ++pass)
            for (const Cell cell : region)
                if (std::ranges::any_of(SideSteps, [&](Step step) { return reached.contains(cell + step); }))
                    reached.insert(cell);
        EXPECT_EQ(reached.size(), 9);
    }
    EXPECT_TRUE(std::ranges::is_sorted(regions, {}, [](const Region& region) { return region.front(); }));
}

TEST_F(Recipes, JigsawRegionsAreConnectedAndNoLineOfTheAnswerIsPredictable) {
    std::set<Cells> firstColumns;
    std::set<int> corners;
    for (int round = 0; round < 20; ++round) {
        SudokuJigsaw::DLX jigsaw;
        expectNineConnectedRegions(toGrid(jigsaw.getCells()));
        const Cells grid = jigsaw.generateCompleteSudoku().value();
        firstColumns.emplace(grid.begin(), grid.begin() + GridSize);
        corners.insert(grid[0]);
    }
    // The first nine cells must differ in all 20 rounds, and the first cell must take at least
    // five different digits, so neither may be filled in a fixed order.
    EXPECT_EQ(firstColumns.size(), 20);
    EXPECT_GT(corners.size(), 4);

    Grid paths{};
    ASSERT_TRUE(SudokuJigsaw::divide9Cells(0, {0, 0}, paths));
    expectNineConnectedRegions(paths);
}

TEST_F(Recipes, HardLEDCluesLeaveAtLeastFiveDigits) {
    SudokuLED::DLX led;
    const Bytes figures = led.generateIncompleteSudoku(3).value().figures;
    for (const std::uint8_t bits : figures) {
        const LEDNumber figure = LEDNumber::fromBits(bits);
        // A clue is either a finished figure or one that can still become at least five digits.
        EXPECT_TRUE(figure.isValid() || figure.getProbableNumber().size() >= 5);
    }

    // The figures held do not bind a puzzle of digits, and a whole zero is no digit of this game.
    EXPECT_EQ(led.getSudokuAnswer(Cells(CellCount)).count, 2);
    Bytes zero(CellCount);
    zero[0] = LEDNumber::bitsOf(0);
    // -1 marks givens that are refused outright, unlike 2, which stands for more than one answer.
    EXPECT_EQ(led.getSudokuAnswer(zero).count, -1);
}

TEST_F(Recipes, WindMillNumbersItsCellsAroundTheHoles) {
    using SudokuWindMill::DLX;
    // The board is 12 by 12 with 36 holes. Holes take no number: {0, 6} has none, and {0, 9} gets
    // 6 because three holes come before it. The last cell is therefore 107, and 108 cells plus 36
    // entries of -1 make 144.
    EXPECT_FALSE(DLX::index2Coordinate({0, 6}));
    EXPECT_EQ(DLX::index2Coordinate({0, 9}).value().number, 6);
    EXPECT_EQ(DLX::index2Coordinate({0, 9}).value().box, 9);
    EXPECT_EQ(DLX::index2Coordinate({11, 11}).value().number, 107);
    const Cells board = DLX().generateCompleteSudoku().value();
    EXPECT_EQ(DLX::getElemCount(board), 108);
    EXPECT_EQ(std::ranges::count(board, -1), 36);
}

TEST_F(Recipes, PairRulesNarrowTheCandidatesOfACell) {
    Grid grid{};
    grid[1][0] = 9;
    grid[3][2] = 4;
    const SudokuAntiKnight antiKnight;
    const SudokuNonconsecutive nonConsecutive;
    // The complement shows which digits are ruled out. The 9 lies next to {2, 0}, so both variants
    // exclude it, and the second also excludes its neighbour 8. The 4 is a knight's move away and
    // shares no row, column or box, so only the first variant excludes it.
    EXPECT_EQ(~antiKnight.getProbableNums(grid, {2, 0}), (DigitSet{4, 9}));
    EXPECT_EQ(~nonConsecutive.getProbableNums(grid, {2, 0}), (DigitSet{8, 9}));
    grid[2][0] = 4;
    EXPECT_FALSE(antiKnight.checkSudoku(grid));
    EXPECT_TRUE(nonConsecutive.checkSudoku(grid));
}

TEST_F(Recipes, AShapeOfNineCellsHoldsEveryDigit) {
    SudokuShape::DLX shaped;
    GridOf<bool> diagonal{};
    for (int i = 0; i < GridSize - 1; ++i)
        diagonal[i][i] = true;
    // The diagonal has eight cells so far, too few for nine digits, and both generating and
    // solving must decline.
    shaped.setShape(diagonal);
    EXPECT_FALSE(shaped.generateIncompleteSudoku(40));
    EXPECT_FALSE(shaped.getSudokuAnswer(Cells(CellCount)).isSolved());

    diagonal[8][8] = true;
    shaped.setShape(diagonal);
    std::vector<int> region;
    region.reserve(GridSize);
    for (int i = 0; i < GridSize; ++i)
        region.push_back(Cell{i, i}.bufferIndex());
    int needingTheShape = 0;
    for (int round = 0; round < 3; ++round) {
        const GeneratedPuzzle made = shaped.generateIncompleteSudoku(56).value();
        EXPECT_EQ(countGivens(made.puzzle), 25);
        EXPECT_THAT(reference::findAnswers({SudokuType::Standard, made.puzzle, {}, {}}, {region}),
                    testing::ElementsAre(made.answer));
        EXPECT_EQ(shaped.getSudokuAnswer(made.puzzle).answer, made.answer);
        EXPECT_TRUE(shaped.isSudokuOnlyOneAnswer(made.puzzle));
        // Counts puzzles that have several answers under the plain rules. At least one in three
        // must, or the test would pass even if the shape were ignored.
        needingTheShape += reference::countSolutions(toGrid(made.puzzle)) > 1 ? 1 : 0;
    }
    EXPECT_GT(needingTheShape, 0);
}

TEST_F(Recipes, APalindromeLineIsAChainWhoseMirrorCellsMayBeEqual) {
    SudokuHuiwen::DLX huiwen;
    // The reference solver is given the grid without the line, so the givens must settle the
    // puzzle by plain rules.
    checkedMinimal(huiwen.generateIncompleteSudoku(60));
    for (int round = 0; round < 20; ++round) {
        EXPECT_EQ(countFilled(checked(huiwen.generateIncompleteSudoku(40))), 41);
        const std::vector<Region> line = numberedRegions(huiwen.getHuiwenMap());
        ASSERT_EQ(line.size(), 11);
        // Eleven filled cells in eleven regions means one cell per region, so front() below is the
        // whole region and the region index is the position along the line.
        EXPECT_EQ(countFilled(huiwen.getHuiwenMap()), 11);
        for (int position = 1; position <= 10; ++position) {
            const Cell cell = line[position].front();
            const Cell before = line[position - 1].front();
            // The larger of the two offsets is 1, so the line moves to a neighbouring cell,
            // diagonals included.
            EXPECT_EQ(std::max(std::abs(cell.x - before.x), std::abs(cell.y - before.y)), 1);
            // Position p mirrors 10 - p, such as 1 and 9. Cells that see each other could not hold
            // the same digit. Position 0 is covered as the mirror of 10.
            EXPECT_FALSE(cell.sees(line[10 - position].front()));
        }
    }
}

} // namespace
} // namespace tilvaro
