/*
 * Tests the variants whose clues are relations between neighbouring cells. A generator first makes
 * a complete grid or a puzzle and keeps the signs that belong to it; the tests then read those
 * signs through getCells() and let the reference solver judge them together with the givens.
 * Generators carry their signs from call to call, so answersOf() must be asked before the
 * generator moves on to another grid.
 */
#include "Engine/Base/Random.h"
#include "Generator/Variants/SignsOnlyVariants.h"
#include "Generator/Variants/SudokuGT9.h"
#include "Tests/Support/Reference/VariantSolver.h"

#include <gmock/gmock.h>

#include <thread>

namespace tilvaro {
namespace {

using testing::ElementsAre;

class RelationVariants : public testing::Test {
protected:
    void SetUp() override { engine::randomGenerator().seed(11); }

    static std::vector<Cells> answersOf(const Cells& puzzle, const RelationCover& generator) {
        return reference::findAnswers({SudokuType::Inequality, puzzle, {}, generator.getCells()});
    }

    static int countPairs(const RelationCover& generator) { return countGivens(generator.getCells()); }

    const Cells _empty = Cells(CellCount);
};

TEST_F(RelationVariants, SignsAloneSettleTheirPuzzles) {
    SudokuGT::DLX wholeBoard;
    SudokuInequality::DLX inBoxes;
    // The loop works through pointers to the two generators above, so the signs of its puzzles are
    // still there for the counts after it.
    for (SignsOnlySudoku* generator : std::initializer_list<SignsOnlySudoku*>{&wholeBoard, &inBoxes}) {
        const GeneratedPuzzle made = generator->generateIncompleteSudoku(30).value();
        EXPECT_EQ(made.puzzle, _empty);
        EXPECT_EQ(generator->getAnswer(), made.answer);
        EXPECT_THAT(answersOf(_empty, *generator), ElementsAre(made.answer));
        for (const Cell cell : AllCells)
            EXPECT_TRUE(generator->getProbableNum(cell, made.answer).contains(made.answer[cell.bufferIndex()]));
    }
    // A box has 12 neighbouring pairs, so nine boxes have 108. The whole board has 2 * 9 * 8 =
    // 144, of which between 2 and 40 must have been left out.
    EXPECT_EQ(countPairs(inBoxes), 108);
    EXPECT_THAT(countPairs(wholeBoard), testing::AllOf(testing::Ge(144 - 40), testing::Le(144 - 2)));

    EXPECT_TRUE(inBoxes.checkSudoku(inBoxes.getAnswer()));
    // Without the signs the empty board has more than one answer, which is counted as 2.
    inBoxes.initData();
    EXPECT_EQ(inBoxes.DFSForCheck(_empty), 2);
}

TEST_F(RelationVariants, FillTriesOneOrderInEveryCell) {
    const DigitOrder order{5, 3, 9, 1, 2, 8, 4, 7, 6};
    Grid grid{};
    ASSERT_TRUE(SignsOnlySudoku::fill(grid, order));
    EXPECT_EQ(grid[0], order);
    // The first box already holds 5, 3 and 9, so 1, 2, 8 come first. The last box holds 4, 7 and
    // 6, so these must go to the middle one although 5, 3, 9 stand earlier in the order.
    EXPECT_THAT(grid[1], ElementsAre(1, 2, 8, 4, 7, 6, 5, 3, 9));
    EXPECT_TRUE(GroupCover::checkError(toCells(grid)));
}

TEST_F(RelationVariants, ABoxHasTheFillingsFiledUnderItsKey) {
    using SudokuGT9::DLX;
    const DLX::CombinationMap fillings = DLX::getNumberCombination();
    EXPECT_EQ(fillings.size(), 2398);
    // The pattern is the bits 10 twelve times over; a box has twelve neighbouring pairs, and in
    // this filling all of them rise the same way.
    EXPECT_EQ(DLX::getCombinationKey(DigitOrder{1, 2, 3, 4, 5, 6, 7, 8, 9}), 0xAAAAAAU);

    DLX generator;
    Cells grid = generator.generateCompleteSudoku().value();
    const DLX::Filling own = generator.getProbableNum(4, grid).at(0);
    // On an empty board the signs alone limit the box, so it must be offered exactly as many
    // fillings as are filed under the key of its own one.
    EXPECT_THAT(generator.getProbableNum(4, _empty), testing::SizeIs(fillings.at(DLX::getCombinationKey(own)).size()));

    EXPECT_TRUE(generator.checkError(grid, 0));
    std::swap(grid[0], grid[1]);
    EXPECT_FALSE(generator.checkError(grid, 0));
}

TEST_F(RelationVariants, RowsOfWholeBoxesFindTheOneAnswer) {
    SudokuGT9::DLX generator;
    const GeneratedPuzzle made = generator.generateIncompleteSudoku(60).value();
    // Clears the cover so that it holds just the rows added below, one for each filling of a box.
    // A solution then takes one row per box, nine in total.
    generator.reset();
    for (int box = 0; box < GridSize; ++box)
        generator.addCellRow(box, generator.getProbableNum(box, _empty), made.puzzle);
    EXPECT_EQ(generator.dlx({}).solutions, 1);
    EXPECT_EQ(generator.solution().size(), GridSize);
}

TEST_F(RelationVariants, GroupsCountAsThePlainSolverDoes) {
    SudokuGT2::DLX generator;
    std::array<int, 3> puzzlesByCount{};
    for (int round = 0; round < 30; ++round) {
        const Cells answer = generator.generateCompleteSudoku().value();
        Cells puzzle;
        generator.makeSudokuIncomplete(puzzle, 60);
        generator.generateGTNode();
        ASSERT_EQ(countPairs(generator), 24);

        // Every third puzzle takes its givens from a grid that the signs do not fit.
        puzzle = round % 3 == 0 ? toCells(Sudoku::generateCompleteSudoku()) : answer;
        // Round 0 keeps the whole foreign grid, the surest way to a puzzle with no answer.
        digRandom(puzzle, round == 0 ? 0 : 50);
        const size_t count = answersOf(puzzle, generator).size();
        EXPECT_EQ(generator.dfsForCheck(puzzle), count);
        // The array has room for counts 0, 1 and 2, so this relies on findAnswers() stopping at
        // two.
        ++puzzlesByCount[count];
    }
    EXPECT_THAT(puzzlesByCount, testing::Each(testing::Gt(0)));
}

TEST_F(RelationVariants, AGroupsRowIsWrittenIntoTheSolution) {
    struct Probe : SudokuGT2::DLX {
        using DLX::search;
    } generator;
    const Cells answer = generator.generateCompleteSudoku().value();
    Cells puzzle;
    generator.makeSudokuIncomplete(puzzle, 60);
    generator.generateGTNode();
    EXPECT_TRUE(generator.isInGTNode(generator.groups().at(0).back()));
    EXPECT_EQ(generator.search(puzzle, {.solutions = 1, .preferred = answer}).last, answer);
}

TEST_F(RelationVariants, TheEndlessSearchEndsWhenStopped) {
    std::stop_source source;
    // Declared after the source it refers to, so it is joined before the source is destroyed.
    const std::jthread stopper([&source] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        source.request_stop();
    });
    EXPECT_FALSE(SudokuGT2::DLX(source.get_token()).generateIncompleteSudoku(0));
}

} // namespace
} // namespace tilvaro
