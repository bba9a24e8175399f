/*
 * Checks the building blocks of a grid: sets of cells, peer tables, random orders, overlapping
 * grids, text, rotations and lists of subsets. The tests stand alone and share one helper, a grid
 * filled with its own buffer indices. Tables are compared with a rule worked out cell by cell, or
 * with sizes and corners that can be counted by hand. Rows come first in the buffer, so row 1,
 * column 0 has index 9.
 */
#include "Core/Grid/CombinationSupport.h"
#include "Core/Grid/SudokuHelper.h"
#include "Engine/Base/Tasks.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

namespace tilvaro {
namespace {

using H = SudokuHelper;

// Each cell holds its own index, so a value found after a rotation tells which cell it came from.
Grid countingGrid() {
    Grid grid;
    for (const Cell cell : AllCells)
        at(grid, cell) = cell.bufferIndex();
    return grid;
}

TEST(CellSet, IteratesInBufferOrderAcrossItsTwoWords) {
    EXPECT_TRUE(std::ranges::equal(CellSet::all(), AllCells));
    // The cells go in backwards and come out sorted. Their indices are 63, 64 and 80, so the first
    // two lie on either side of a 64-bit boundary.
    EXPECT_TRUE(std::ranges::equal(CellSet{{8, 8}, {7, 1}, {7, 0}}, std::array<Cell, 3>{{{7, 0}, {7, 1}, {8, 8}}}));
}

TEST(SudokuHelper, PeerTablesAgreeWithTheRule) {
    for (const Cell cell : AllCells) {
        // 8 in the row, 8 in the column and the 4 of the box that are in neither.
        EXPECT_EQ(at(H::_relativeAreasExcludeSelf, cell).size(), 20);
        EXPECT_TRUE(H::_boxMark[cell.box()].contains(cell));
        EXPECT_EQ(H::getBoxPos(cell.box(), cell.boxPosition()), cell);
        for (const Cell other : AllCells)
            EXPECT_EQ(at(H::_relativeAreas, cell).contains(other), H::isSameArea(cell, other));
    }
    EXPECT_EQ(H::getCommonRelativeArea({0, 0}, {4, 4}), (CellSet{{0, 4}, {4, 0}}));
    EXPECT_EQ(H::getCommonRelativeArea({0, 0}, {1, 1}), Unit::box(0).cells());
    EXPECT_EQ(H::getCommonRelativeAreaExcludeSelf({0, 0}, {1, 1}).size(), 7);
    EXPECT_EQ(H::getCommonRelativeArea(CellSet{}), CellSet::all());
}

TEST(SudokuHelper, NumbersThePairsOfCells) {
    // Pair (0, 1) has number 0, (0, 80) has 79 and (1, 2) has 80, up to 3239 for the last.
    int k = 0;
    for (int i = 0; i < CellCount; ++i)
        for (int j = i + 1; j < CellCount; ++j)
            ASSERT_EQ(H::getIJ(k++), std::pair(i, j));
}

TEST(SudokuHelper, RandomOrdersArePermutationsWithoutAnySetUp) {
    std::array<int, CellCount> indices{};
    std::iota(indices.begin(), indices.end(), 0);
    std::set<std::vector<int>> seen;
    for (int draw = 0; draw < 30; ++draw) {
        const auto cells = H::getRandom81Ptr();
        EXPECT_TRUE(std::ranges::is_permutation(cells, indices));
        EXPECT_TRUE(std::ranges::is_permutation(H::getRandom19Ptr(), DigitSet::all()));
        seen.emplace(cells.begin(), cells.end());
        H::refreshRandomData();
    }
    EXPECT_GT(seen.size(), 25);
}

TEST(SudokuHelper, TheWorkerHasOrdersOfItsOwn) {
    const std::vector<int> before(H::getRandom19().begin(), H::getRandom19().end());
    bool readyInCallback = false;
    H::initHelper([&] { readyInCallback = H::_bPreGenerateDataReady; });
    // The callback runs as a task, so the flag stays unset until finishAll() has waited for it.
    EXPECT_FALSE(readyInCallback);
    engine::tasks::finishAll();
    EXPECT_TRUE(readyInCallback);
    EXPECT_THAT(H::getRandom19(), testing::ElementsAreArray(before));
}

TEST(SudokuHelper, OverlappingGridsShareEachCellOnce) {
    const auto sharedCells = [](SudokuType type) {
        return H::getMultiUnionNodeListFromSudokuPos(H::getMultiSudokuPosition(type));
    };
    const auto two = sharedCells(SudokuType::Multi2);
    // The second grid starts three rows and columns into the first, which leaves 6 x 6 shared
    // cells. Node 1 is (3, 4) in the first grid and (0, 1) in the second.
    ASSERT_EQ(two.size(), 36);
    EXPECT_EQ(two[0].cellIn(0), (Cell{3, 3}));
    EXPECT_EQ(two[1].cellIn(1), (Cell{0, 1}));

    const auto three = sharedCells(SudokuType::Multi3);
    EXPECT_EQ(three.size(), 63);
    EXPECT_EQ(
        std::ranges::count_if(three, [](const auto& node) { return node.isIn(0) && node.isIn(1) && node.isIn(2); }), 9);

    EXPECT_EQ(sharedCells(SudokuType::Multi5).size(), 36);
    EXPECT_TRUE(sharedCells(SudokuType::Standard).empty());
    EXPECT_TRUE(H::getMultiUnionNodeListFromSudokuPos(std::array<Cell, 2>{{{0, 0}, {9, 0}}}).empty());
}

TEST(SudokuHelper, TextIsEightyOneDigitsInBufferOrder) {
    const std::string text = "07" + std::string(79, '0');
    const auto grid = H::convertSudokuStringToNumber(text);
    ASSERT_TRUE(grid);
    EXPECT_EQ((*grid)[0][1], 7);
    EXPECT_EQ(H::convertSudokuToString(*grid), text);

    const std::string dotted = "." + text.substr(1);
    // parseGrid() reads the dot as an empty cell, which the stricter conversion below refuses.
    EXPECT_EQ(parseGrid(dotted), grid);
    for (const std::string& bad : {dotted, text.substr(1), text + "0", "x" + text.substr(1)})
        EXPECT_FALSE(H::convertSudokuStringToNumber(bad)) << bad;
}

TEST(SudokuHelper, Rotations) {
    Grid grid = countingGrid();
    H::rotateSudoku90Clockwise(grid);
    // Clockwise moves (r, c) to (c, 8 - r), so the 1 from (0, 1) lands here.
    EXPECT_EQ(grid[1][8], 1);
    H::rotateSudoku90CounterClockwise(grid);
    EXPECT_EQ(grid, countingGrid());
    H::rotateSudoku180(grid);
    EXPECT_EQ(grid[8][7], 1);
}

TEST(CombinationSupport, ListsSubsetsInLexicographicOrder) {
    using P = PositionSet;
    EXPECT_THAT(CombinationSupport::getInstance()->C(4, 2),
                testing::ElementsAre(P{0, 1}, P{0, 2}, P{0, 3}, P{1, 2}, P{1, 3}, P{2, 3}));
    EXPECT_EQ(CombinationSupport::C(9, 4).size(), 126);
    EXPECT_EQ(CombinationSupport::C(8, 7).size(), 8);
    // Outside the sizes it covers, the lookup gives an empty list, even where subsets exist, as
    // for 8 of 9.
    for (const auto& [n, k] : {std::pair{9, 8}, {2, 1}, {10, 3}, {5, 0}, {4, 4}, {-1, 1}})
        EXPECT_TRUE(CombinationSupport::C(n, k).empty());
}

} // namespace
} // namespace tilvaro
