/*
 * Checks boards whose grids share cells, both through the calculator and on the generators
 * themselves. The values of all grids lie one after another in a single buffer, so a shared cell
 * has several slots; the tests pin down which slot is read, that the slots agree, and how shared
 * cells enter the exact cover.
 */
#include "Core/Grid/SudokuHelper.h"
#include "Generator/SudokuMgr.h"
#include "Generator/Variants/SudokuMulti.h"
#include "Tests/Support/Reference/VariantSolver.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

// Grid 2 starts at 2 * 81 = 162, for example.
int slot(int grid, Cell cell) {
    return grid * CellCount + cell.bufferIndex();
}

TypedAnswer solve(SudokuType type, const Cells& puzzle) {
    return SudokuMgr::getSudokuAnswer(type, packValues<std::int32_t>(puzzle)).value();
}

TEST(OverlappingGrids, TheCalculatorFillsAnEmptyBoardOfEveryLayout) {
    using enum SudokuType;
    for (const SudokuType type : {Multi2, Multi2Layout1, Multi2Layout4, Multi3, Multi4, Multi5}) {
        const TypedAnswer found = solve(type, Cells(BoardLayout::of(type).slotCount()));
        const Cells answer = unpackValues<std::int32_t>(found.answer);
        EXPECT_EQ(found.count, 2);
        EXPECT_THAT(reference::findAnswers({type, answer, {}, {}}), testing::ElementsAre(answer));
    }
}

TEST(OverlappingGrids, ASharedCellIsReadFromItsLowestGrid) {
    const Cells answer = SudokuMulti3::DLX().generateCompleteSudoku().value();
    Cells puzzle = answer;
    // This cell is also {6, 6} of grid 0. The wrong digit, borrowed from its neighbour, is
    // ignored, and the answer has the right one in both slots.
    puzzle[slot(2, {0, 0})] = answer[slot(2, {0, 1})];
    EXPECT_EQ(solve(SudokuType::Multi3, puzzle).answer, packValues<std::int32_t>(answer));

    // The same digit in the slot that is read makes the board unsolvable.
    puzzle[slot(0, {6, 6})] = puzzle[slot(2, {0, 0})];
    EXPECT_EQ(solve(SudokuType::Multi3, puzzle).count, 0);
}

TEST(OverlappingGrids, TwoGridsFollowTheirLayout) {
    SudokuMulti2::DLX generator;
    generator.setSudokuPosition(SudokuHelper::getMultiSudokuPosition(SudokuType::Multi2Layout3));
    // The second grid starts 6 further along y, so y = 7 in the first is y = 1 in the second, and
    // y = 5 is not shared.
    EXPECT_EQ(generator.isUnionNode({2, 7}), (Cell{2, 1}));
    EXPECT_FALSE(generator.isUnionNode({2, 5}));
    EXPECT_TRUE(generator.isUnionNode(1, {8, 2}));

    Cells puzzle = generator.generateCompleteSudoku().value();
    generator.makeSudokuIncomplete(puzzle, 40);
    // A shared cell is emptied in both grids, so holes made for the second grid can take the first
    // below 41 givens.
    EXPECT_LE(countGivens(CellView(puzzle).first(CellCount)), CellCount - 40);
    EXPECT_EQ(countGivens(CellView(puzzle).last(CellCount)), CellCount - 40);
    for (int x = 0; x < GridSize; ++x)
        EXPECT_EQ(puzzle[slot(0, {x, 7})], puzzle[slot(1, {x, 1})]);
}

TEST(OverlappingGrids, RowsAddedByHandCoverTheBoard) {
    SudokuMulti2::DLX generator;
    const Cells answer = generator.generateCompleteSudoku().value();
    generator.reset();
    for (const Cell cell : AllCells) {
        // Shared cells are left out here and below; addUnionRow adds them once for both grids.
        if (!generator.isUnionNode(0, cell))
            generator.addRow1(cell, answer[slot(0, cell)]);
        if (!generator.isUnionNode(1, cell))
            generator.addRow2(cell, answer[slot(1, cell)]);
        generator.addRow3(cell, 1);
    }
    const std::vector<Cell> origins = SudokuHelper::getMultiSudokuPosition(SudokuType::Multi2);
    for (const _multi_union_node_& shared : SudokuHelper::getMultiUnionNodeListFromSudokuPos(origins))
        generator.addUnionRow(shared, answer[slot(0, shared.cellIn(0))]);
    EXPECT_EQ(generator.dlx({}).solutions, 1);
    // The two grids have 162 slots, and 36 cells are shared: 162 - 36 = 126 cells, with one row
    // for each.
    EXPECT_EQ(generator.solution().size(), 126);
}

TEST(OverlappingGrids, FiveGridsGiveBackTheirAnswer) {
    SudokuMulti5::DLX generator;
    const GeneratedPuzzle made = generator.generateIncompletedSudoku(28).value();
    EXPECT_EQ(generator.getOneAnswer(made.puzzle), made.answer);
}

} // namespace
} // namespace tilvaro
