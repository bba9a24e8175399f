/*
 * Compares the clue generators with findAnswers, a separate solver, and checks their building
 * blocks on small cases that can be worked out by hand. The generators carry state from call to
 * call: analyzeSudoku decides what getProbableNums offers, and generateCell or
 * generateIncompleteSudoku leaves the marks that getCells returns, so the order of the calls
 * counts. Tests that need a certain kind of puzzle to turn up draw several and count them.
 */
#include "Engine/Base/Random.h"
#include "Generator/Variants/ParityCover.h"
#include "Generator/Variants/Sudoku8.h"
#include "Generator/Variants/SudokuConsecutive.h"
#include "Generator/Variants/SudokuKiller.h"
#include "Generator/Variants/SudokuVX.h"
#include "Tests/Support/Reference/VariantSolver.h"

#include <gmock/gmock.h>

#include <numeric>

namespace tilvaro {
namespace {

using reference::findAnswers;
using testing::ElementsAre;

class ClueVariants : public testing::Test {
protected:
    // Reseeding here gives a test the same draws whichever tests ran before it; the counts that
    // must end above zero rely on that.
    void SetUp() override { engine::randomGenerator().seed(7); }

    /// Each line along y runs 1..9 from a shifting start.
    static Cells shiftedGrid() {
        Cells grid;
        // Pushing in the order of AllCells puts a cell's value at its buffer index. For x = 0, 1,
        // 2, 3 the lines start at 1, 4, 7, 2: steps of 3 keep a box free of repeats, and x / 3
        // shifts the next three lines.
        for (const Cell cell : AllCells)
            grid.push_back((cell.y + BoxSize * cell.x + cell.x / BoxSize) % GridSize + 1);
        return grid;
    }

    const Cells _empty = Cells(CellCount);
};

TEST_F(ClueVariants, ConsecutiveCountsAsThePlayerWould) {
    SudokuConsecutive::DLX generator;
    int ambiguous = 0;
    for (int round = 0; round < 40; ++round) {
        const Cells answer = generator.generateCompleteSudoku().value();
        Cells puzzle = answer;
        generator.makeSudokuIncomplete(puzzle, 70 + round % 9);
        // The bars are not passed on their own, as extra is empty; they follow from the answer.
        const bool unique = findAnswers({SudokuType::Consecutive, puzzle, answer, {}}).size() == 1;
        EXPECT_EQ(generator.isSudokuOnlyOneAnswer(puzzle), unique);
        ambiguous += unique ? 0 : 1;
    }
    // Without an ambiguous puzzle among the forty, a check that always said "unique" would pass.
    EXPECT_GT(ambiguous, 0);
}

TEST_F(ClueVariants, ABarJoinsEightAndNineAndBindsGivens) {
    SudokuConsecutive::DLX generator;
    generator.analyzeSudoku(shiftedGrid());
    const GroupCover::Group pair{{0, 0}, {0, 1}};
    // The grid has 1 and 2 in these cells, so a bar joins them. Eight pairs of neighbouring
    // digits, 1-2 to 8-9, in two orders make 16.
    EXPECT_EQ(generator.getProbableNums(pair, _empty).size(), 16);

    Cells puzzle = _empty;
    // Index 1 is cell {0, 1}, the second of the pair. A 9 there leaves 8 as its one neighbour,
    // since there is no 10.
    puzzle[1] = 9;
    EXPECT_THAT(generator.getProbableNums(pair, puzzle), ElementsAre(ElementsAre(8, 9)));
}

TEST_F(ClueVariants, ConsecutiveKeepsAGivenAgainstTheMirroredAnswer) {
    // Replacing each digit d by 10 - d keeps all differences, so the bars alone fit both the
    // answer and its mirror image. Even when asked to empty all cells, the generator has to keep
    // one given, and not a 5, which is its own mirror.
    const GeneratedPuzzle made = SudokuConsecutive::DLX().generateIncompleteSudoku(CellCount).value();
    EXPECT_EQ(countGivens(made.puzzle), 1);
    EXPECT_EQ(findAnswers({SudokuType::Consecutive, _empty, made.answer, {}}).size(), 2);
}

TEST_F(ClueVariants, OddEvenCountsBothReadingsOfItsMarks) {
    SudokuOddEven::DLX generator;
    int settledByOneReadingOnly = 0;
    for (int round = 0; round < 300; ++round) {
        const Cells answer = generator.generateCompleteSudoku().value();
        Cells puzzle = answer;
        generator.makeSudokuIncomplete(puzzle, 48);
        generator.generateCell(puzzle, answer, 0);
        const Cells marks = generator.getCells();
        // The sum is that of one odd and one even mark, so there is very little to tell the two
        // readings apart.
        ASSERT_EQ(std::accumulate(marks.begin(), marks.end(), 0), ParityCover::OddMark + ParityCover::EvenMark);

        const bool unique = findAnswers({SudokuType::OddEven, puzzle, answer, marks}).size() == 1;
        EXPECT_EQ(generator.isSudokuOnlyOneAnswer(puzzle), unique);
        // Counts the puzzles that look settled when the marks are read in one way, while the
        // solver, which also swaps the two kinds, finds a further answer. They are the ones that a
        // check of a single reading would get wrong.
        settledByOneReadingOnly += !unique && generator.getAnswerCount(puzzle, marks) == 1 ? 1 : 0;
    }
    EXPECT_GT(settledByOneReadingOnly, 0);
}

TEST_F(ClueVariants, ParityMarksStandOnHolesAndEitherKindMayBeOdd) {
    SudokuOddEven::DLX generator;
    std::array<int, 2> puzzlesByParity{};
    for (int round = 0; round < 20; ++round) {
        const GeneratedPuzzle made = generator.generateIncompleteSudoku(round % 2 == 0 ? 41 : -1).value();
        const Cells& marks = generator.getCells();
        EXPECT_EQ(countGivens(marks), round % 2 == 0 ? 10 : 15);
        for (int cell = 0; cell < CellCount; ++cell)
            EXPECT_TRUE(marks[cell] == 0 || made.puzzle[cell] == 0);
        // Sorts the puzzles by the parity of the digit under the first odd mark. Both counters
        // must rise, so the mark's name says nothing about the digit below it.
        ++puzzlesByParity[made.answer[std::ranges::find(marks, ParityCover::OddMark) - marks.begin()] % 2];
    }
    EXPECT_THAT(puzzlesByParity, testing::Each(testing::Gt(0)));
}

TEST_F(ClueVariants, MaskTakesOneCellOfEveryUnitAndIsNeverRead) {
    Sudoku8::DLX generator;
    generator.generateMask();
    const Cells mask = generator.getMaskMap();
    for (const GridCover::Unit& unit : GridCover::standardUnits())
        EXPECT_EQ(std::ranges::count(unit, 1, [&](int cell) { return mask[cell]; }), 1);

    GeneratedPuzzle made = generator.generateIncompleteSudoku(20).value();
    // The mask takes 9 of the 81 cells, which leaves 72; the 20 holes come on top of that.
    EXPECT_EQ(Sudoku8::DLX::getSudokuElemCount(made.puzzle), 72 - 20);
    // Puts a digit on a masked cell, where it could clash with its row, column or box. The search
    // has to come to the same answer regardless.
    made.puzzle[std::ranges::find(mask, 1) - mask.begin()] = 5;
    EXPECT_EQ(generator.getSudokuAnswer(made.puzzle, AnswerSearch::First).answer, made.answer);
    // The triples count up from 1, 1, 1 with the last digit fastest: 9 times 9 of them begin with
    // 1, so index 81 is the first to begin with 2.
    EXPECT_THAT(Sudoku8::DLX::generateNumGroups().at(81), ElementsAre(2, 1, 1));
}

TEST_F(ClueVariants, FixedMaskGivesMinimalPuzzles) {
    Sudoku8DFS generator;
    GeneratedPuzzle made = generator.generateIncompleteSudoku(20).value();
    EXPECT_EQ(generator.getMaskMap()[(Cell{1, 5}.bufferIndex())], 1);
    EXPECT_THAT(findAnswers({SudokuType::Sudoku8, made.puzzle, {}, generator.getMaskMap()}), ElementsAre(made.answer));

    *std::ranges::max_element(made.puzzle) = 0;
    // Holes are 0, so the largest value is certain to be a given. With it gone, 2 stands for more
    // than one answer.
    EXPECT_EQ(generator.dfsForCheck(made.puzzle), 2);
}

TEST_F(ClueVariants, CagesAreConnectedAndRepeatNoDigit) {
    SudokuKiller::DLX generator;
    for (int round = 0; round < 50; ++round) {
        const Cells grid = generator.generateCompleteSudoku().value();
        size_t covered = 0;
        for (const Region& cage : numberedRegions(toGrid(generator.getCells()))) {
            DigitSet digits;
            for (const Cell cell : cage) {
                digits.insert(grid[cell.bufferIndex()]);
                // A neighbour in the same cage is required, so a cage of a single cell fails too.
                EXPECT_TRUE(std::ranges::any_of(SideSteps, [&](Step s) { return std::ranges::count(cage, cell + s); }));
            }
            // The set drops repeats, so equal sizes mean distinct digits.
            EXPECT_EQ(digits.size(), cage.size());
            covered += cage.size();
        }
        EXPECT_EQ(covered, CellCount);
    }
}

TEST_F(ClueVariants, CageSumsSplitIntoSetsOfDistinctDigits) {
    using SudokuKiller::DLX;
    EXPECT_THAT(DLX::divideNumber(8, 3), testing::UnorderedElementsAre(DigitSet{1, 2, 5}, DigitSet{1, 3, 4}));
    // Two different digits reach 9 + 8 = 17 at most.
    EXPECT_TRUE(DLX::divideNumber(18, 2).empty());
    // All nine digits together make 45.
    EXPECT_TRUE(DLX::divideNumber(46, 9).empty());
}

/// The completions of `grid` from `index` on in which every pair that makes 5 or 10 in `answer` makes the same.
int countPairSumAnswers(Cells& grid, const Cells& answer, int index = 0) {
    if (index == CellCount)
        return 1;
    if (grid[index] != 0)
        return countPairSumAnswers(grid, answer, index + 1);
    // Reads grid[index] anew on each call, so one lambda serves all the digits tried below. Empty
    // cells and cells out of sight demand nothing.
    const auto fits = [&](Cell other) {
        const Cell cell = AllCells[index];
        const int there = grid[other.bufferIndex()];
        const int sum = answer[index] + answer[other.bufferIndex()];
        // A distance of 1 means side by side. Where the answer has 4 next to 6, the sum is 10, and
        // a 7 tried here needs a 3 there. An unmarked pair may make 5 or 10 without being turned
        // down.
        const bool marked = std::abs(cell.x - other.x) + std::abs(cell.y - other.y) == 1 && (sum == 5 || sum == 10);
        return there == 0 || !cell.sees(other) || (there != grid[index] && (!marked || there + grid[index] == sum));
    };
    int count = 0;
    // The loop counts the cell itself down and stops at 0, which leaves it empty again for the
    // caller; no separate undo step is needed.
    for (grid[index] = GridSize; grid[index] > 0; --grid[index])
        if (std::ranges::all_of(AllCells, fits))
            count += countPairSumAnswers(grid, answer, index + 1);
    return count;
}

TEST_F(ClueVariants, PairSumsSettleAPuzzleThatTheGivensAloneDoNot) {
    SudokuVX::DLX generator;
    int needingTheMarks = 0;
    for (int round = 0; round < 5; ++round) {
        GeneratedPuzzle made = generator.generateIncompleteSudoku(52).value();
        EXPECT_EQ(countGivens(made.puzzle), CellCount - 52);
        EXPECT_EQ(countPairSumAnswers(made.puzzle, made.answer), 1);
        // This search gets the givens and no pair sums, so it may find several answers where the
        // count above is 1.
        needingTheMarks += generator.getSudokuAnswer(made.puzzle).isUnique() ? 0 : 1;
    }
    EXPECT_GT(needingTheMarks, 0);

    generator.analyzeSudoku(shiftedGrid());
    const GroupCover::Group pair{{0, 1}, {0, 2}};
    // The two cells hold 2 and 3, which make 5. The fillings are 1-4 and 2-3, in both orders.
    EXPECT_EQ(generator.getProbableNums(pair, _empty).size(), 4);

    // Taken as one group with all its cells given, the grid has a single filling, so one row has
    // to cover the whole problem. The reset drops the rows of the earlier calls.
    const GroupCover::Group wholeGrid(AllCells.begin(), AllCells.end());
    generator.reset();
    generator.addVXRow(wholeGrid, generator.getProbableNums(wholeGrid, shiftedGrid()));
    EXPECT_EQ(generator.dlx({}).solutions, 1);
}

} // namespace
} // namespace tilvaro
