/*
 * Checks the geometry that the rules stand on: which cells a board has, how the grids of a joined
 * board overlap, how extra regions are numbered and coloured, and which cells are related to a
 * given one. An address names a cell within one of the grids, a place is its position on the whole
 * board, and a slot is its index in the stored blocks, so a shared cell has one place but several
 * addresses and slots.
 */
#include "Boards.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using testing::ElementsAre;
using enum SudokuType;

TEST(BoardLayout, HasTheCellsAndTheSizeOfItsType) {
    struct Case {
        SudokuType type;
        size_t cells;
        int slots, width, height;
    };
    // Slots count a shared cell once for each grid and cells count it once: Multi2 has 2 * 81 =
    // 162 slots and 36 shared cells, which leaves 126. The windmill's slots cover its whole 12 by
    // 12 square, holes included.
    for (const Case& c : {Case{Ring, 81, 81, 9, 9}, Case{WindMill, 108, 144, 12, 12}, Case{Multi2, 126, 162, 12, 12},
                          Case{Multi3, 171, 243, 15, 15}, Case{Multi4, 252, 324, 18, 18},
                          Case{Multi5, 369, 405, 21, 21}, Case{Multi2Layout3, 135, 162, 9, 15}}) {
        const BoardLayout& layout = BoardLayout::of(c.type);
        EXPECT_EQ(std::tuple(layout.cells().size(), layout.slotCount(), layout.width(), layout.height()),
                  std::tuple(c.cells, c.slots, c.width, c.height));
        EXPECT_THAT(layout.units(), testing::Each(testing::SizeIs(GridSize)));
    }
}

TEST(BoardLayout, KnowsHolesEdgesAndSharedCells) {
    for (const Cell outside : {Cell{4, 1}, Cell{0, 6}, Cell{12, 0}, Cell{0, 12}, Cell{-1, 0}, Cell{0, -1}})
        EXPECT_FALSE(BoardLayout::of(WindMill).contains(outside));
    EXPECT_FALSE(BoardLayout::of(Standard).contains({9, 9}));

    const BoardLayout& two = BoardLayout::of(Multi2);
    EXPECT_THAT(two.addressesOf({9, 10}), ElementsAre(Cell{3, 4}, Cell{9, 10}));
    // The second grid's addresses start at (9, 9) and its places at (3, 3), so (17, 9) is 8 across
    // and 0 up in it, at place (11, 3).
    EXPECT_EQ(two.placeOf({17, 9}), (Cell{11, 3}));
    // Slots run up each column in turn, after the 81 of the first grid: (11, 14) is column 2, row
    // 5 of the second.
    EXPECT_EQ(two.slotOf({11, 14}), 81 + 2 * 9 + 5);
    EXPECT_FALSE(two.contains({2, 14}));
    EXPECT_FALSE(two.contains({18, 18}));
}

TEST(Regions, AreNumberedAndOrderedAsTheTutorialsExpect) {
    // The order within a region counts as well as its cells, since Region values are compared
    // whole.
    EXPECT_EQ(extraRegions(Pyramid)[1],
              (Region{{0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 4}, {1, 5}, {1, 6}, {2, 5}}));
    EXPECT_EQ(extraRegions(XBend)[3], (Region{{4, 4}, {5, 3}, {5, 5}, {6, 2}, {6, 6}, {7, 1}, {7, 7}, {8, 0}, {8, 8}}));
    EXPECT_EQ(extraRegions(Window)[1],
              (Region{{5, 1}, {6, 1}, {7, 1}, {5, 2}, {6, 2}, {7, 2}, {5, 3}, {6, 3}, {7, 3}}));
    EXPECT_THAT(VariantRules(XBend).regionsAt({6, 2}), ElementsAre(0, 3));
    EXPECT_THAT(VariantRules(Percent).regionsAt({2, 6}), ElementsAre(2));
    EXPECT_TRUE(VariantRules(Window).region(4).empty());
}

TEST(Regions, ThatShareAnEdgeGetDifferentColours) {
    // Bricks numbered out of order, so that the lowest free colour alone would run out.
    constexpr int Bricks = 45;
    // Each row has five bricks, and odd rows are shifted by one cell. As 17 and 45 share no
    // factor, multiplying by 17 shuffles the numbers without a repeat: cell (2, 1) is in brick 6,
    // and 6 * 17 % 45 + 1 = 13.
    Grid numbers;
    for (const Cell cell : AllCells)
        at(numbers, cell) = (cell.y * 5 + (cell.x + cell.y % 2) / 2) * 17 % Bricks + 1;
    const std::vector<Region> regions = numberedRegions(numbers);
    ASSERT_EQ(regions.size(), Bricks);

    const Grid colors = colorRegions(regions);
    EXPECT_EQ(at(colors, regions[0][0]), 1);
    for (const Cell cell : AllCells)
        for (const Step step : SideSteps)
            if (const Cell other = cell + step; other.isOnGrid()) {
                EXPECT_EQ(at(colors, cell) == at(colors, other), at(numbers, cell) == at(numbers, other));
                EXPECT_THAT(at(colors, cell), testing::AnyOf(1, 2, 3, 4));
            }
}

TEST(RelatedCells, FollowTheVariantsUnits) {
    struct Case {
        SudokuType type;
        Cell cell;
        size_t count;
    };
    // The count includes the cell itself: 9 in the box, 6 more in the row and 6 in the column make
    // 21. The centre of X adds 12 from two diagonals, its corner 6 from one. The knight's moves
    // add nothing.
    for (const Case& c :
         {Case{Standard, {4, 4}, 21}, Case{Standard, {9, 0}, 0}, Case{X, {4, 4}, 33}, Case{X, {0, 0}, 27},
          Case{WindMill, {4, 4}, 21}, Case{Multi2, {0, 0}, 21}, Case{Multi2, {9, 9}, 27}, Case{Jigsaw, {0, 0}, 21},
          Case{AntiKnight, {4, 4}, 21}, Case{Sudoku8, {4, 4}, 0}})
        EXPECT_EQ(VariantRules(*Blocks(c.type).parse()).relatedCells(c.cell).size(), c.count) << int(c.type);
}

} // namespace
} // namespace tilvaro
