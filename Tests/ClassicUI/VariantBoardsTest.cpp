// The classic boards of the variants: what each draws over its cells, and how it lights with the selection.

#include "ClassicUI/SudokuUI/ISudokuLayerClassic.h"
#include "ClassicUI/SudokuUI/SudokuItem.h"
#include "ClassicUI/SudokuUI/Variants/MarkBoardsClassic.h"
#include "ClassicUI/SudokuUI/Variants/SudokuKillerLayer.h"
#include "ClassicUI/SudokuUI/Variants/WideBoardsClassic.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Rendering/DrawNode.h"
#include "Engine/Text/Label.h"
#include "Generator/SudokuMgr.h"
#include "Tests/ClassicUI/ClassicBoard.h"

#include <gmock/gmock.h>

#include <set>

namespace tilvaro {
namespace {

using namespace engine;

/// Every variant in both modes, as a player sees it: with notes, a digit, and a cell selected with its area.
class ClassicVariantBoard : public testing::TestWithParam<std::tuple<SudokuType, ThemeMode>>,
                            public test::ClassicBoardTest {
public:
    // The mode has to be part of the name, because each variant occurs twice and test names in a
    // suite must differ.
    static std::string nameOf(const testing::TestParamInfo<ParamType>& info) {
        return test::nameOfVariant({std::get<0>(info.param), info.index}) +
               (std::get<1>(info.param) == ThemeMode::Dark ? "Dark" : "Light");
    }

protected:
    // The look's mode is fixed when the base is built, so it is taken from the parameter here and
    // not in the test.
    ClassicVariantBoard() : ClassicBoardTest(std::get<1>(GetParam())) {}
    static SudokuType type() { return std::get<0>(GetParam()); }
};

TEST_P(ClassicVariantBoard, LooksTidyWithNotesDigitsAndASelection) {
    makeGame(type());
    board->highlightArea(true);
    // Three open cells are needed: one for the notes, one for the digit and one to be selected.
    const std::vector<Cell> open = openCells();
    ASSERT_GE(open.size(), 3U);
    enter(open[0], {KeyCode::Note + 1, KeyCode::Note + 5, KeyCode::Note + 9});
    // The answer's own digit, so the entry breaks no rule of the variant.
    enter(open[1], {KeyCode::Number + board->getAnswer(open[1])});
    board->selectItem(open[2]);
    advance(0.5);
    saveScreenshot("classic-board-" + test::nameOfVariant({type(), 0}) +
                   (std::get<1>(GetParam()) == ThemeMode::Dark ? "-dark" : "-light"));
    // Squares, marks and digits each take a draw call, whatever the variant.
    EXPECT_LE(draw(), 8);
}

// Combines all 18 classic variants with the two modes, which makes 36 tests.
INSTANTIATE_TEST_SUITE_P(, ClassicVariantBoard,
                         testing::Combine(testing::ValuesIn(test::classicVariants()),
                                          testing::Values(ThemeMode::Dark, ThemeMode::Light)),
                         ClassicVariantBoard::nameOf);

} // namespace
} // namespace tilvaro

namespace tilvaro {
namespace {

using namespace engine;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The board is null until a test calls makeBoard() or makeGame(). The tests then select cells and
// read back which marks are lit.
class ClassicVariants : public testing::Test, public test::ClassicBoardTest {
protected:
    // Casts to a reference, so a board of another kind throws instead of giving null.
    ISudokuLayerClassic& classicBoard() const { return dynamic_cast<ISudokuLayerClassic&>(*board); }

    // Collects the numbers in rising order, so tests can compare the result with a sorted list.
    std::vector<int> litMarks() const {
        std::vector<int> lit;
        for (int mark = 0; mark < classicBoard().litMarkCount(); ++mark)
            if (classicBoard().isMarkLit(mark))
                lit.push_back(mark);
        return lit;
    }
};

TEST_F(ClassicVariants, TheMarksOfTheRegionsLightWithTheirCells) {
    struct Case {
        SudokuType type;
        Cell cell;
        std::vector<int> lit;
    };
    using enum SudokuType;
    // On X, mark 0 is the diagonal where x equals y and mark 1 the one where x + y is 8. So {4, 4}
    // lights both, {0, 8} only the second and {1, 2} none.
    const std::vector<Case> cases{
        {X, {4, 4}, {0, 1}},           {X, {0, 0}, {0}},        {X, {0, 8}, {1}},        {X, {1, 2}, {}},
        {XBend, {4, 4}, {0, 1, 2, 3}}, {XBend, {0, 0}, {0, 1}}, {XBend, {3, 5}, {1, 2}}, {XBend, {6, 2}, {0, 3}},
        {XBend, {7, 7}, {2, 3}},       {XBend, {4, 0}, {}},     {Window, {2, 2}, {0}},   {Window, {7, 7}, {3}},
        {Window, {4, 4}, {}},          {Percent, {6, 2}, {1}},  {Percent, {2, 6}, {2}},  {Percent, {4, 4}, {0}},
        {Percent, {4, 2}, {}},         {Pyramid, {3, 2}, {0}},  {Pyramid, {0, 7}, {1}},  {Pyramid, {5, 6}, {2}},
        {Pyramid, {8, 1}, {3}},        {Pyramid, {4, 4}, {}},
    };
    for (const auto& [type, cell, lit] : cases) {
        SCOPED_TRACE(testing::Message() << test::nameOfVariant({type, 0}) << " (" << cell.x << ", " << cell.y << ")");
        // The cases of one type stand together, so a board is built only when the type changes:
        // five boards for all the cases.
        if (!board || board->getSudokuType() != type)
            makeBoard(type);
        // Needed in every round, because the round before ended with the highlighting turned off.
        board->highlightArea(true);
        board->selectItem(cell);
        EXPECT_THAT(litMarks(), ElementsAreArray(lit));
        board->cancelSelect();
        EXPECT_THAT(litMarks(), IsEmpty());
        // Selecting the same cell again without highlighting must light nothing.
        board->highlightArea(false);
        board->selectItem(cell);
        EXPECT_THAT(litMarks(), IsEmpty());
    }
}

TEST_F(ClassicVariants, ATapPutsOutTheCagesButASlideLeavesThoseItCrossedLit) {
    makeGame(SudokuType::Killer);
    board->highlightArea(true);
    // On a killer board the first region of a cell is its cage, and the region's number is also
    // that of the cage's mark.
    const auto cageOf = [this](Cell cell) { return board->rules().regionsAt(cell).front(); };
    tap(centerOf({0, 0}));
    EXPECT_THAT(litMarks(), ElementsAreArray({cageOf({0, 0})}));

    // Starts one cell to the right of the tapped one. The cage of {0, 0} therefore stays lit only
    // if the slide crosses it too.
    drag(centerOf({1, 0}), centerOf({8, 0}));
    // A set, because several cells of the row can share a cage. It is also sorted, which is the
    // order that litMarks() gives.
    std::set<int> crossed;
    for (int x = 1; x < GridSize; ++x)
        crossed.insert(cageOf({x, 0}));
    EXPECT_THAT(litMarks(), ElementsAreArray(crossed));
    // The slide lights every cage on its way, but the selection ends on the last cell.
    EXPECT_EQ(board->getSelectedCell(), (Cell{8, 0}));

    tap(centerOf({4, 8}));
    EXPECT_THAT(litMarks(), ElementsAreArray({cageOf({4, 8})}));
    board->restartSudoku();
    EXPECT_THAT(litMarks(), IsEmpty());
}

TEST_F(ClassicVariants, ACageShowsItsTotalAtItsTopLeftAndTurnsRedWhenItsDigitsExceedIt) {
    makeGame(SudokuType::Killer);
    const auto& killer = dynamic_cast<SudokuKillerLayer&>(*board);
    // One number serves for the cage, its region and its label throughout this test.
    for (int cage = 0; cage < std::ssize(board->rules().cages()); ++cage) {
        const Cage& expected = board->rules().cages()[cage];
        const Label* total = killer.totalLabel(cage);
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(total->getText(), std::to_string(expected.total));
        EXPECT_TRUE(killer.boundsOf(expected.labelCell).contains(total->getPosition()));
    }
    EXPECT_TRUE(dynamic_cast<const SudokuItem&>(item(openCells().front())).hasSmallNotes());

    for (int cage = 0; cage < std::ssize(board->rules().cages()); ++cage) {
        // A copy, so cutting it down to the cells that the player fills leaves the board's rules
        // alone.
        Region open = board->rules().region(cage);
        std::erase_if(open, [this](Cell cell) { return item(cell).getSudokuItemType() != SudokuItemType::Player; });
        // 9 and 8 make 17, so two open cells are enough to exceed any total up to 16, whatever
        // else the cage holds.
        if (open.size() < 2 || board->rules().cages()[cage].total > 16)
            continue;
        enter(open[0], {9});
        enter(open[1], {8});
        EXPECT_EQ(killer.totalLabel(cage)->getTextColor(), ThemeMgr::getInstance()->getColorOfSudokuItemTextError());
        // With both digits gone the cage no longer exceeds its total, and the label must return to
        // its normal colour.
        enter(open[0], {KeyCode::Erase});
        enter(open[1], {KeyCode::Erase});
        EXPECT_EQ(killer.totalLabel(cage)->getTextColor(), ThemeMgr::getInstance()->getColorOfSudokuItemText());
        // One cage is enough. The failure below is reached only if no cage has two open cells and
        // a small enough total.
        return;
    }
    FAIL() << "No cage to overfill";
}

// A new puzzle marks other cells; those of the last one must lose their marks.
TEST_F(ClassicVariants, ANewPuzzleLeavesNoMarkOfTheLastOne) {
    for (const SudokuType type : {SudokuType::Odd, SudokuType::Even, SudokuType::OddEven}) {
        SCOPED_TRACE(test::nameOfVariant({type, 0}));
        makeGame(type);
        // A copy, since the board's own data is replaced further down and the two are compared at
        // the end.
        const BoardData first = board->rules().data();
        const PuzzleData second = [&] {
            PuzzleData made;
            // The callback writes into `made` by reference, so the wait has to end before the
            // lambda returns it.
            const GenerationTicket ticket = SudokuMgr::getInstance()->generateSudoku(
                {type, SudokuDifficulty::Medium}, [&made](const PuzzleData& puzzle) { made = puzzle; });
            EXPECT_TRUE(runUntil([&made] { return !made.empty(); }));
            return made;
        }();
        ASSERT_TRUE(board->setSudokuData(second.puzzle, second.answer, second.extra));
        int marked = 0;
        board->highlightArea(true);
        // Selects every cell in turn: a mark left over from the first puzzle would light in a cell
        // that has none now.
        for (const Cell cell : AllCells) {
            const bool hasMark = board->rules().isOddItem(cell) || board->rules().isEvenItem(cell);
            marked += hasMark;
            board->selectItem(cell);
            EXPECT_EQ(litMarks().size(), hasMark ? 1U : 0U);
        }
        // The board must hold as many marks as the new puzzle has marked cells, so none of the old
        // ones is still counted.
        EXPECT_EQ(classicBoard().litMarkCount(), marked);
        // Makes sure that the puzzles really differ in their marks, without which the checks above
        // would prove little.
        EXPECT_NE(first.extraBlock(), board->rules().data().extraBlock());
    }
}

TEST_F(ClassicVariants, BarsStandBetweenConsecutiveAnswersAndLightAroundTheSelectedCell) {
    makeGame(SudokuType::Consecutive);
    const auto& consecutive = dynamic_cast<SudokuConsecutiveLayer&>(*board);
    // Checks both ways: a bar that is missing and a bar too many both fail. Each bar is filed
    // under the cell with the lower x or y, so {3, 0} in rowBars() stands between {3, 0} and {4,
    // 0}.
    for (const Cell cell : AllCells) {
        EXPECT_EQ(consecutive.rowBars().contains(cell), board->rules().hasBar(cell, cell + Step{1, 0}));
        EXPECT_EQ(consecutive.columnBars().contains(cell), board->rules().hasBar(cell, cell + Step{0, 1}));
    }
    // Takes whichever row bar comes first, together with the cell it is filed under. Selecting
    // that cell must light it.
    const auto& [barred, bar] = *consecutive.rowBars().begin();
    board->highlightArea(true);
    board->selectItem(barred);
    // The colour is read only after half a second, which gives the change time to finish.
    advance(0.5);
    EXPECT_EQ(bar->getColor(), ISudokuLayerClassic::litColor());
    board->cancelSelect();
    advance(0.5);
    EXPECT_EQ(bar->getColor(), ISudokuLayerClassic::unlitColor());
}

TEST_F(ClassicVariants, KnightFramesShowWhereTheSelectedDigitMayNotRepeat) {
    makeBoard(SudokuType::AntiKnight);
    const auto& knight = dynamic_cast<SudokuAntiKnightLayer&>(*board);
    board->highlightArea(true);
    // In the corner only two of the eight knight's moves stay on the board, while from {4, 4} all
    // eight do.
    board->selectItem({0, 0});
    EXPECT_THAT(knight.framedCells(), testing::UnorderedElementsAre(Cell{1, 2}, Cell{2, 1}));
    board->selectItem({4, 4});
    EXPECT_EQ(knight.framedCells().size(), 8U);
    // The cell stays selected, so the frames go because the highlighting does.
    board->highlightArea(false);
    EXPECT_THAT(knight.framedCells(), IsEmpty());
}

TEST_F(ClassicVariants, ACellThatGridsShareLightsTheFramesOfEach) {
    makeGame(SudokuType::Multi2);
    const auto& multi = dynamic_cast<ISudokuMultiLayer&>(*board);
    // A lit frame is raised above 0 in the drawing order, and that is what is read here.
    const auto lit = [&multi](int grid) { return multi.frame(grid)->getZOrder() > 0; };
    board->highlightArea(true);
    // This cell lies in both grids, so it has more than one address on the board. Every one of
    // them must show as selected, not only the one asked for.
    board->selectItem({3, 3});
    EXPECT_TRUE(lit(0) && lit(1));
    for (const Cell cell : board->layout().addressesOf({3, 3}))
        EXPECT_TRUE(item(cell).isItemSelected());
    // A cell of the first grid alone, so the second frame must go out again.
    board->selectItem({0, 0});
    EXPECT_TRUE(lit(0));
    EXPECT_FALSE(lit(1));
    board->cancelSelect();
    EXPECT_FALSE(lit(0));
}

TEST_F(ClassicVariants, AJigsawCellGoesWithItsRowItsColumnAndItsPiece) {
    makeGame(SudokuType::Jigsaw);
    board->highlightArea(true);
    board->selectItem({0, 0});
    const Region piece = board->rules().region(board->rules().regionsAt({0, 0}).front());
    for (const Cell cell : AllCells) {
        // A cell that lies both in the piece and in the row or column counts once. All others must
        // stay unlit.
        const bool inArea = cell.x == 0 || cell.y == 0 || std::ranges::find(piece, cell) != piece.end();
        EXPECT_EQ(dynamic_cast<ISudokuItemClassic&>(item(cell)).isLitInArea(), inArea) << cell.x << ", " << cell.y;
    }
    EXPECT_THAT(litMarks(), ElementsAreArray({board->rules().regionsAt({0, 0}).front()}));
}

TEST_F(ClassicVariants, TheMaskedCellsOfTheEightByEightBoardStayOutOfTheSelection) {
    makeGame(SudokuType::Sudoku8);
    board->highlightArea(true);
    int masked = 0;
    for (const Cell cell : AllCells) {
        if (!board->rules().isMasked(cell))
            continue;
        ++masked;
        tap(centerOf(cell));
        // A tap on a masked cell must select nothing, and so light no area either.
        EXPECT_EQ(board->getSelectedCell(), NoCell);
        EXPECT_FALSE(dynamic_cast<ISudokuItemClassic&>(item(cell)).isLitInArea());
    }
    // Nine of the 81 cells are masked, which leaves 72 in play.
    EXPECT_EQ(masked, GridSize);
    // Now the other way round: no selection of an open cell may spread its lit area onto a masked
    // one, even where they share a row or column.
    for (const Cell cell : openCells()) {
        board->selectItem(cell);
        for (const Cell other : AllCells)
            ASSERT_FALSE(board->rules().isMasked(other) &&
                         dynamic_cast<ISudokuItemClassic&>(item(other)).isLitInArea());
    }
}

} // namespace
} // namespace tilvaro
