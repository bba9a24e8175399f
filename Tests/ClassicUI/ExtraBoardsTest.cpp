// The classic boards of the types that no menu offers: the greater-than signs and every layout of overlapping grids.

#include "ClassicUI/SudokuUI/ISudokuItemClassic.h"
#include "ClassicUI/SudokuUI/Variants/SudokuGT9Layer.h"
#include "ClassicUI/SudokuUI/Variants/WideBoardsClassic.h"
#include "Core/Grid/Grid.h"
#include "Engine/Rendering/DrawNode.h"
#include "Generator/SudokuMgr.h"
#include "Rules/VariantTraits.h"
#include "Tests/ClassicUI/ClassicBoard.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using enum SudokuType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAreArray;

/// These types have no names of their own.
std::string typeName(SudokuType type) {
    return "Type" + std::to_string(static_cast<int>(type));
}

class ClassicExtraBoards : public testing::Test, public test::ClassicBoardTest {
protected:
    /// A sign block with `value` at the entry of `cell` towards `SideSteps[side]`, for each entry given.
    struct Entry {
        Cell cell;
        int side;
        int value;
    };
    static Bytes signBlock(std::initializer_list<Entry> entries) {
        std::vector<int> values(CellCount * SideSteps.size());
        for (const auto& [cell, side, value] : entries)
            values[cell.bufferIndex() * SideSteps.size() + side] = value;
        return packValues<std::int32_t>(values);
    }

    /// A greater-than board with these givens of the pattern's digits, and these signs.
    SudokuGT9Layer& makeSigns(std::initializer_list<Cell> givens, const Bytes& signs) {
        std::vector<int> clues(CellCount);
        for (const Cell cell : givens)
            clues[cell.bufferIndex()] = patternDigit(cell);
        const Bytes answer = packValues<std::int32_t>(AllCells | std::views::transform(patternDigit));
        if (!board || board->getSudokuType() != Inequality)
            makeBoard(Inequality);
        EXPECT_TRUE(board->setSudokuData(packValues<std::int32_t>(clues), answer, signs));
        return dynamic_cast<SudokuGT9Layer&>(*board);
    }

    bool isWrong(Cell cell) const { return item(cell).getSudokuItemState() == SudokuItemState::Error; }

    static std::vector<Cell> cellsOf(const SudokuGT9Layer::Chevrons& chevrons) {
        std::vector<Cell> cells;
        for (const auto& [cell, chevron] : chevrons)
            cells.push_back(cell);
        return cells;
    }
};

// The pattern has 1 at (0, 0), 2 at (1, 0), 4 at (0, 1) and 5 at (4, 4).
TEST_F(ClassicExtraBoards, AGreaterThanBoardShowsEachSignPointingAtTheSmallerDigit) {
    SudokuGT9Layer& signs =
        makeSigns({}, signBlock({{{1, 0}, 2, 1}, {{0, 0}, 3, -1}, {{0, 0}, 0, -1}, {{4, 4}, 0, 1}, {{7, 7}, 3, 1}}));
    EXPECT_THAT(cellsOf(signs.rowChevrons()), ElementsAre(Cell{0, 0}, Cell{7, 7}));
    EXPECT_THAT(cellsOf(signs.columnChevrons()), ElementsAre(Cell{0, 0}, Cell{4, 4}));

    // Clockwise: the point goes left at 45, right at -135, up at 135 and down at -45.
    const auto rotationAt = [](const SudokuGT9Layer::Chevrons& chevrons, Cell cell) {
        return chevrons.at(cell)->getRotation();
    };
    EXPECT_EQ(rotationAt(signs.rowChevrons(), {0, 0}), 45) << "(0, 0) is the smaller";
    EXPECT_EQ(rotationAt(signs.rowChevrons(), {7, 7}), -135);
    EXPECT_EQ(rotationAt(signs.columnChevrons(), {0, 0}), -45);
    EXPECT_EQ(rotationAt(signs.columnChevrons(), {4, 4}), 135);

    // In the gap, a little away from the point, and drawn over the cells in the colour of unlit marks.
    const Vec2 gap = (signs.boundsOf({4, 4}).center() + signs.boundsOf({4, 5}).center()) / 2;
    const Node& chevron = *signs.columnChevrons().at({4, 4});
    EXPECT_EQ(chevron.getPosition(), (gap - Vec2{0, 3}));
    // Its point lies 8 times the square root of 2 above its middle, and its arms run down at 45 degrees from there.
    const Vec2 onArm = signs.grid().convertToWorldSpace(gap + Vec2{4, 1});
    const Vec2 inside = signs.grid().convertToWorldSpace(gap + Vec2{0, -3});
    EXPECT_TRUE(near(pixelAt(onArm), ISudokuLayerClassic::unlitColor(), 8));
    EXPECT_FALSE(near(pixelAt(inside), ISudokuLayerClassic::unlitColor(), 8));

    // A new puzzle takes the old signs away.
    makeSigns({}, signBlock({{{8, 7}, 0, 1}, {{8, 8}, 1, 1}}));
    EXPECT_THAT(cellsOf(signs.rowChevrons()), IsEmpty());
    EXPECT_THAT(cellsOf(signs.columnChevrons()), ElementsAre(Cell{8, 7}));
    EXPECT_FALSE(board->setSudokuData(puzzle.puzzle, puzzle.answer, Bytes(81 * 4)))
        << "a block of the wrong length is refused";
    EXPECT_THAT(cellsOf(signs.columnChevrons()), ElementsAre(Cell{8, 7}));
}

TEST_F(ClassicExtraBoards, AGreaterThanBoardMarksTheDigitsThatBreakASign) {
    // (0, 0) must exceed the given 2 at (1, 0); (4, 4) must be less than (4, 5), which must exceed it.
    makeSigns({{1, 0}}, signBlock({{{0, 0}, 3, 1}, {{4, 4}, 0, -1}, {{4, 5}, 1, 1}, {{6, 6}, 3, 1}}));
    enter({0, 0}, {KeyCode::Number + 1});
    EXPECT_TRUE(isWrong({0, 0}));
    EXPECT_TRUE(board->isInputError());
    enter({0, 0}, {KeyCode::Number + 8});
    EXPECT_FALSE(isWrong({0, 0}));
    EXPECT_FALSE(board->isInputError());
    enter({0, 0}, {KeyCode::Number + 2});
    EXPECT_TRUE(isWrong({0, 0})) << "equal digits break either sign";

    enter({4, 4}, {KeyCode::Number + 6});
    enter({4, 5}, {KeyCode::Number + 3});
    EXPECT_TRUE(isWrong({4, 4}));
    EXPECT_TRUE(isWrong({4, 5}));
    enter({4, 5}, {KeyCode::Number + 7});
    EXPECT_FALSE(isWrong({4, 4}) || isWrong({4, 5}));

    // A sign that only the left cell holds binds only that cell.
    enter({6, 6}, {KeyCode::Number + 1});
    enter({7, 6}, {KeyCode::Number + 3});
    EXPECT_TRUE(isWrong({6, 6}));
    EXPECT_FALSE(isWrong({7, 6}));
    for (const Cell cell : {Cell{0, 0}, Cell{6, 6}, Cell{7, 6}})
        enter(cell, {KeyCode::Erase});
    EXPECT_FALSE(board->isInputError());
}

TEST_F(ClassicExtraBoards, TheSignsAroundTheSelectedCellLightWithItsArea) {
    SudokuGT9Layer& signs = makeSigns({}, signBlock({{{3, 3}, 3, 1}, {{4, 3}, 0, -1}, {{4, 2}, 0, 1}}));
    const auto litCells = [&signs] {
        std::vector<std::pair<char, Cell>> lit;
        for (const auto& [kind, chevrons] : {std::pair{'r', &signs.rowChevrons()}, {'c', &signs.columnChevrons()}})
            for (const auto& [cell, chevron] : *chevrons)
                if (chevron->getColor() == ISudokuLayerClassic::litColor())
                    lit.emplace_back(kind, cell);
        return lit;
    };
    board->highlightArea(true);
    board->selectItem({4, 3});
    advance(0.5);
    EXPECT_THAT(litCells(),
                UnorderedElementsAreArray({Pair('r', Cell{3, 3}), Pair('c', Cell{4, 3}), Pair('c', Cell{4, 2})}));
    tap(centerOf({3, 3}));
    advance(0.5);
    EXPECT_THAT(litCells(), ElementsAre(Pair('r', Cell{3, 3})));
    board->cancelSelect();
    advance(0.5);
    EXPECT_THAT(litCells(), IsEmpty());

    board->highlightArea(false);
    board->selectItem({4, 3});
    advance(0.5);
    EXPECT_THAT(litCells(), IsEmpty());
    EXPECT_TRUE(item({4, 3}).isCurItem());
}

TEST_F(ClassicExtraBoards, AGeneratedGreaterThanPuzzleShowsEverySignAndPlaysToItsEnd) {
    makeGame(Inequality);
    const auto& signs = dynamic_cast<SudokuGT9Layer&>(*board);
    int expected = 0;
    for (const Cell cell : AllCells)
        expected += (board->rules().signAt(cell, 0) != 0) + (board->rules().signAt(cell, 3) != 0);
    EXPECT_GT(expected, 0);
    EXPECT_EQ(signs.rowChevrons().size() + signs.columnChevrons().size(), static_cast<size_t>(expected));
    for (const Cell cell : openCells()) {
        tap(centerOf(cell));
        board->inputKey(KeyCode::Number + board->getAnswer(cell));
        ASSERT_FALSE(board->isInputError()) << cell.x << ", " << cell.y;
    }
    EXPECT_EQ(completions, 1);
}

/// The distinct cells and the shared ones of each layout of overlapping grids.
struct Layout {
    SudokuType type;
    int grids;
    int cells;
    int shared;
};

constexpr std::array Layouts{
    Layout{Multi3, 3, 171, 63},        Layout{Multi4, 4, 252, 72},        Layout{Multi5, 5, 369, 36},
    Layout{Multi2Layout1, 2, 153, 9},  Layout{Multi2Layout2, 2, 144, 18}, Layout{Multi2Layout3, 2, 135, 27},
    Layout{Multi2Layout4, 2, 108, 54}, Layout{Multi3Layout1, 3, 225, 18}, Layout{Multi3Layout2, 3, 207, 36},
    Layout{Multi3Layout3, 3, 207, 36}, Layout{Multi3Layout4, 3, 225, 18},
};

TEST_F(ClassicExtraBoards, EveryLayoutOfOverlappingGridsHasItsCellsAndFramesAndFitsTheBoard) {
    for (const auto& [type, grids, cells, shared] : Layouts) {
        SCOPED_TRACE(typeName(type));
        makeBoard(type);
        auto& multi = dynamic_cast<ISudokuMultiLayer&>(*board);
        EXPECT_EQ(multi.getSudokuType(), type);
        EXPECT_EQ(board->getAllSudokuItem().size(), static_cast<size_t>(cells));
        EXPECT_EQ(std::ssize(board->layout().addresses()), grids * CellCount);
        int sharedCells = 0;
        for (const Cell cell : board->layout().cells())
            sharedCells += board->layout().addressesOf(cell).size() > 1;
        EXPECT_EQ(sharedCells, shared);
        EXPECT_NE(multi.frame(grids - 1), nullptr);
        EXPECT_EQ(multi.frame(grids), nullptr);

        // The grids fill the board along their longer side and stand in the middle of the other.
        Vec2 low{1e6F, 1e6F};
        Vec2 high{-1e6F, -1e6F};
        for (const Cell cell : board->layout().cells()) {
            const Rect bounds = multi.grid().toParentTransform()(multi.boundsOf(cell));
            low = {std::min(low.x, bounds.minX()), std::min(low.y, bounds.minY())};
            high = {std::max(high.x, bounds.maxX()), std::max(high.y, bounds.maxY())};
        }
        const Rect onBoard{low, Size{high.x - low.x, high.y - low.y}};
        const Size side = board->getContentSize();
        // Only the gaps beyond the outer cells are left.
        const float longer = std::max(onBoard.size.width, onBoard.size.height);
        EXPECT_LE(longer, side.width);
        EXPECT_GT(longer, side.width * 0.97F);
        EXPECT_NEAR(onBoard.center().x, side.width / 2, 2);
        EXPECT_NEAR(onBoard.center().y, side.height / 2, 2);
    }
}

// In three grids laid corner to corner, the middle of the board belongs to all three.
TEST_F(ClassicExtraBoards, ASharedCellOfThreeGridsLightsItsAreaInEachOfThem) {
    // A puzzle without givens.
    makeBoard(Multi3).setSudokuData(Bytes(board->layout().slotCount() * sizeof(std::int32_t)), {});
    auto& multi = dynamic_cast<ISudokuMultiLayer&>(*board);
    const auto lit = [&multi](int grid) { return multi.frame(grid)->getZOrder() > 0; };
    const Cell middle{6, 6};
    ASSERT_THAT(board->layout().addressesOf(middle),
                ElementsAre(middle, addressInGrid(1, {3, 3}), addressInGrid(2, {0, 0})));

    board->highlightArea(true);
    tap(centerOf(middle));
    EXPECT_EQ(board->getSelectedCell(), middle) << "reported in the first grid that holds it";
    EXPECT_TRUE(lit(0) && lit(1) && lit(2));
    // The row of the third grid runs on to the board's right edge, and its column to the top.
    const auto inArea = [this](Cell cell) { return dynamic_cast<ISudokuItemClassic&>(item(cell)).isLitInArea(); };
    for (const Cell inThird : {Cell{8, 0}, Cell{0, 8}, Cell{2, 2}})
        EXPECT_TRUE(inArea(addressInGrid(2, inThird))) << inThird.x << ", " << inThird.y;
    EXPECT_TRUE(inArea(addressInGrid(1, {3, 0}))) << "the column in the second grid";
    EXPECT_FALSE(inArea(addressInGrid(2, {4, 4})));

    tap(centerOf({0, 0}));
    EXPECT_TRUE(lit(0));
    EXPECT_FALSE(lit(1) || lit(2));

    // A digit in the shared cell that repeats one in a row of the third grid only is wrong there.
    const Cell far = addressInGrid(2, {8, 0});
    enter(far, {KeyCode::Number + 5});
    enter({0, 6}, {KeyCode::Number + 4});
    enter(middle, {KeyCode::Number + 5});
    EXPECT_EQ(item(middle).getSudokuItemState(), SudokuItemState::Error);
    EXPECT_EQ(item(far).getSudokuItemState(), SudokuItemState::Error);
    EXPECT_EQ(item({0, 6}).getSudokuItemState(), SudokuItemState::Normal);
    enter(middle, {KeyCode::Number + 4});
    EXPECT_EQ(item(middle).getSudokuItemState(), SudokuItemState::Error) << "now in the first grid's row";
    EXPECT_EQ(item(far).getSudokuItemState(), SudokuItemState::Normal);
}

TEST_F(ClassicExtraBoards, ThreeGridLayoutsWithoutPuzzlesShowEmptyGridsThatTakeTaps) {
    for (const SudokuType type : {Multi3Layout1, Multi3Layout2, Multi3Layout3, Multi3Layout4}) {
        SCOPED_TRACE(typeName(type));
        bool delivered = false;
        const GenerationTicket ticket = SudokuMgr::getInstance()->generateSudoku(
            {type, SudokuDifficulty::Easy}, [&](const PuzzleData& made) { delivered = true, puzzle = made; });
        ASSERT_TRUE(runUntil([&delivered] { return delivered; }));
        EXPECT_TRUE(puzzle.empty());
        makeBoard(type).setSudokuData(puzzle.puzzle, puzzle.answer, puzzle.extra);
        for (ISudokuItem* cell : board->getAllSudokuItem())
            ASSERT_EQ(cell->getNumber(), 0);
        board->highlightArea(true);
        const Cell last = board->layout().cells().back();
        tap(centerOf(last));
        EXPECT_EQ(board->getSelectedCell(), last);
        // As in the calculator, which alone serves these layouts: the cells take digits, and nothing is solved.
        board->inputKey(KeyCode::Number + 1);
        EXPECT_EQ(item(last).getNumber(), 1);
        EXPECT_EQ(completions, 0);
        board->cancelSelect();
    }
}

} // namespace
} // namespace tilvaro

namespace tilvaro {
namespace {

/// Each of these boards in both modes, as a player would see it: with notes, a digit, and a cell selected with its
/// area. The three-grid layouts have no puzzles, so they stay empty.
class ClassicExtraBoard : public testing::TestWithParam<std::tuple<SudokuType, ThemeMode>>,
                          public test::ClassicBoardTest {
public:
    static std::string nameOf(const testing::TestParamInfo<ParamType>& info) {
        return typeName(std::get<0>(info.param)) + (std::get<1>(info.param) == ThemeMode::Dark ? "Dark" : "Light");
    }

protected:
    ClassicExtraBoard() : ClassicBoardTest(std::get<1>(GetParam())) {}
    static SudokuType type() { return std::get<0>(GetParam()); }
};

TEST_P(ClassicExtraBoard, LooksTidyWithNotesDigitsAndASelection) {
    const bool hasPuzzles = traitsOf(type())->playable;
    if (hasPuzzles)
        makeGame(type());
    else
        makeBoard(type()).setSudokuData({}, {}); // what their puzzles come as
    board->highlightArea(true);
    const std::vector<Cell> open = openCells();
    ASSERT_GE(open.size(), 3U);
    enter(open[0], {KeyCode::Note + 1, KeyCode::Note + 5, KeyCode::Note + 9});
    enter(open[1], {KeyCode::Number + (hasPuzzles ? board->getAnswer(open[1]) : 7)});
    tap(centerOf(open[open.size() / 2]));
    advance(0.5);
    saveScreenshot("classic-board-" + typeName(type()) +
                   (std::get<1>(GetParam()) == ThemeMode::Dark ? "-dark" : "-light"));
    EXPECT_LE(draw(), 8) << "squares, marks and digits each take a draw call";
}

INSTANTIATE_TEST_SUITE_P(, ClassicExtraBoard,
                         testing::Combine(testing::Values(Inequality, Multi3, Multi4, Multi5, Multi2Layout1,
                                                          Multi2Layout2, Multi2Layout3, Multi2Layout4, Multi3Layout1,
                                                          Multi3Layout2, Multi3Layout3, Multi3Layout4),
                                          testing::Values(ThemeMode::Dark, ThemeMode::Light)),
                         ClassicExtraBoard::nameOf);

} // namespace
} // namespace tilvaro
