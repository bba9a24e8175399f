// The classic boards alone: their build, their geometry and how their cells show what they hold.

#include "ClassicUI/SudokuUI/SudokuItem.h"
#include "ClassicUI/SudokuUI/SudokuLayer.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Text/Label.h"
#include "Tests/ClassicUI/ClassicBoard.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;

// Checks a classic board on its own, with no game page around it. The tests get a board from the
// shared fixture, either started and stepped frame by frame or made whole, then drive it by taps,
// selections and key codes. What the cells show is read back through the cast to the classic cell
// class and compared with colours asked of the theme during the check, so the tests hold for
// whichever theme is current.
class ClassicBoards : public testing::Test, public test::ClassicBoardTest {
protected:
    // The cast is to a reference, so an item of another class throws std::bad_cast here instead of
    // giving a null pointer that would fail later.
    SudokuItem& cell(Cell place) const { return dynamic_cast<SudokuItem&>(item(place)); }
    static const ThemeMgr& theme() { return *ThemeMgr::getInstance(); }
};

// A finger on the board while its cells are still being made must not select anything, nor walk cells to come.
TEST_F(ClassicBoards, TakeNoTapUntilTheyAreBuilt) {
    // The loading page stays half a second, which the build must fit into.
    startBoard(SudokuType::Standard);
    int frames = 0;
    // The cap keeps a build that never completes from hanging the test: frames then stops at 60,
    // which fails the limit of 15 below.
    for (; !board->isSudokuLayerCreateCompleted() && frames < 60; ++frames)
        step();
    EXPECT_LE(frames, 15);

    int selections = 0;
    startBoard(SudokuType::Standard);
    // Calls without an item are not counted, so a notice that nothing is selected does not pass
    // for a selection.
    board->setCallbackInterface([&selections](ISudokuItem* item, Cell) { selections += item != nullptr; }, {});
    for (frames = 0; !board->isSudokuLayerCreateCompleted() && frames < 60; ++frames) {
        // A tap needs the cell's place on the screen, so frames are stepped until the first cell
        // exists.
        if (!board->getSudokuItem({0, 0})) {
            step();
            continue;
        }
        tap(centerOf({0, 0}));
        // Frames may pass during the tap and complete the board, on which selecting the cell
        // directly would rightly work, so completion is asked again first.
        if (!board->isSudokuLayerCreateCompleted()) {
            board->selectItem({0, 0});
            EXPECT_EQ(board->getSelectedCell(), NoCell);
        }
    }
    EXPECT_EQ(selections, 0);
    // A tap on the finished board must select and be reported once. Without this, a callback that
    // is never called would also satisfy the count of 0.
    tap(centerOf({4, 4}));
    EXPECT_EQ(board->getSelectedCell(), (Cell{4, 4}));
    EXPECT_EQ(selections, 1);
}

TEST_F(ClassicBoards, ComeFromTheFactoryForTheTypesOfAStandardGridAndNoneForOthers) {
    for (const SudokuType type :
         {SudokuType::Standard, SudokuType::Hardest, SudokuType::Sudoku17, SudokuType::Training}) {
        ISudokuLayer* made = ISudokuLayer::createSudokuLayer(type, Look::Classic);
        // A null result has to stop the test here, as the next line dereferences the layer.
        ASSERT_NE(dynamic_cast<SudokuLayer*>(made), nullptr) << static_cast<int>(type);
        EXPECT_EQ(made->getSudokuType(), SudokuType::Standard);
    }
    for (const int type : {32, 38, -1})
        EXPECT_EQ(ISudokuLayer::createSudokuLayer(static_cast<SudokuType>(type), Look::Classic), nullptr) << type;
}

TEST_F(ClassicBoards, LayTheirCellsOutInBoxesWithThickerGapsBetweenThem) {
    makeBoard(SudokuType::Standard);
    // From the first cell of one box to that of the next is 212.333 - 5.667 = 206.666, and three
    // such steps make 620. The last cell ends at 614.333, which leaves the same margin of 5.667 on
    // the right as on the left.
    EXPECT_NEAR(item({0, 0}).getPosition().x, 5.667, 0.01);
    EXPECT_NEAR(item({0, 0}).getPosition().y, 5.667, 0.01);
    EXPECT_NEAR(item({3, 0}).getPosition().x, 212.333, 0.01);
    EXPECT_NEAR(item({8, 8}).getPosition().x + item({8, 8}).getContentSize().width, 614.333, 0.01);

    // A point beside a cell still counts as the cell's.
    const Vec2 corner = board->convertToWorldSpace(item({3, 4}).getPosition());
    // The point lies 0.8 to the left of the cell's edge, in the wide gap between two boxes, and
    // must still select the cell on its right.
    tap(corner + Vec2{-0.8F, 32});
    EXPECT_EQ(board->getSelectedCell(), (Cell{3, 4}));
}

TEST_F(ClassicBoards, CellsShowTheirDigitsInTheColoursOfWhoFilledThem) {
    constexpr Cell Given{0, 0};
    constexpr Cell Open{4, 0};
    // The first coordinate is the column, so this cell shares column 4 with Open but neither its
    // row nor its box. A 5 in both is a clash by column alone.
    constexpr Cell Clash{4, 5};
    makeStandard({Given});
    EXPECT_EQ(cell(Given).numberLabel().getText(), "1");
    EXPECT_EQ(cell(Given).numberLabel().getTextColor(), theme().getColorOfSudokuItemText());

    enter(Open, {5});
    EXPECT_EQ(cell(Open).numberLabel().getText(), "5");
    EXPECT_EQ(cell(Open).numberLabel().getTextColor(), theme().getColorOfSudokuItemTextUser());
    enter(Clash, {5});
    EXPECT_EQ(cell(Clash).numberLabel().getTextColor(), theme().getColorOfSudokuItemTextError());

    // The notes replace the 5 in Open. That also ends the clash, so the 5 left in the other cell
    // must return to the player's colour although nobody touched that cell.
    enter(Open, {KeyCode::Note + 2, KeyCode::Note + 7});
    EXPECT_FALSE(cell(Open).numberLabel().isVisible());
    EXPECT_TRUE(cell(Open).noteLabel(2)->isVisible());
    EXPECT_TRUE(cell(Open).noteLabel(7)->isVisible());
    // A note that was never entered has no label at all, so code that walks the notes must expect
    // null.
    EXPECT_EQ(cell(Open).noteLabel(5), nullptr);
    EXPECT_EQ(cell(Clash).numberLabel().getTextColor(), theme().getColorOfSudokuItemTextUser());

    // The hint fills the selected cell, so the selection has to come first.
    board->selectItem({8, 8});
    board->hint();
    EXPECT_EQ(cell({8, 8}).numberLabel().getTextColor(), theme().getColorOfSudokuItemTextHint());

    // Hiding the input covers the player's notes and the hinted digit, while the givens stay on
    // show.
    board->showInput(false);
    EXPECT_FALSE(cell(Open).noteLabel(2)->isShown());
    EXPECT_FALSE(cell({8, 8}).numberLabel().isShown());
    EXPECT_TRUE(cell(Given).numberLabel().isShown());
}

TEST_F(ClassicBoards, NotesLieAsOnAPhonesKeypadOrSmallerAndLower) {
    makeBoard(SudokuType::Standard);
    SudokuItem& open = cell({0, 0});
    const auto near = [](Vec2 point, Vec2 expected) { return (point - expected).length() < 0.01F; };
    // Index 0 is the note 1 at the top left and index 8 the note 9 at the bottom right, with y
    // growing upwards. The two points mirror each other about the middle at 32, since 13.714 +
    // 50.286 = 64.
    EXPECT_TRUE(near(open.getMultiNumberPos(0), {13.714F, 50.286F}));
    EXPECT_TRUE(near(open.getMultiNumberPos(8), {50.286F, 13.714F}));
    // The small layout shrinks the span from 36.572 to 29.258, four fifths of it. It stays centred
    // across at 32, but its middle drops from 32 to 27.84.
    open.setSmallMultiNumber();
    EXPECT_TRUE(near(open.getMultiNumberPos(0), {17.371F, 42.469F}));
    EXPECT_TRUE(near(open.getMultiNumberPos(8), {46.629F, 13.211F}));
}

TEST_F(ClassicBoards, ANewNumberGrowsInAndAMarkedNoteTurnsToTheGivensColour) {
    makeStandard();
    enter({2, 2}, {KeyCode::Number + 6});
    const Label& number = cell({2, 2}).numberLabel();
    // The label starts at two and a half times its size and must have settled at 1 after 0.2
    // seconds, so the first check comes before any time is advanced here.
    EXPECT_FLOAT_EQ(number.getScale(), 2.5F);
    advance(0.2);
    EXPECT_FLOAT_EQ(number.getScale(), 1);

    enter({3, 3}, {KeyCode::Note + 4, KeyCode::Note + 6});
    // Marking is by digit: the 4 changes colour and the 6 in the same cell does not. Cancelling
    // the selection also takes the mark back.
    board->selectNote(4, true);
    EXPECT_EQ(cell({3, 3}).noteLabel(4)->getTextColor(), theme().getColorOfSudokuItemText());
    EXPECT_EQ(cell({3, 3}).noteLabel(6)->getTextColor(), theme().getColorOfSudokuItemTextUser());
    board->cancelSelect();
    EXPECT_EQ(cell({3, 3}).noteLabel(4)->getTextColor(), theme().getColorOfSudokuItemTextUser());
}

} // namespace
} // namespace tilvaro
