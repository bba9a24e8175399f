// The classic boards with cells of their own: the ring, whose disc takes the touches, and the seven-segment board.

#include "ClassicUI/SudokuUI/SudokuLED/SudokuItemLED.h"
#include "ClassicUI/SudokuUI/SudokuRing/SudokuRingLayer.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Text/Label.h"
#include "SudokuUI/SudokuLED/LEDNumberItem.h"
#include "Tests/ClassicUI/ClassicBoard.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;

// Drives two classic boards through taps and keys and reads back what their cells show. The ring
// tests turn a bearing and a distance into a world point, tap there, and check the selection, the
// shades and the hub. The LED tests write segment bits and digits into a cell and check its clue,
// figure and underlay. The fixtures share the board that makeBoard or makeGame sets up, so one of
// these has to run before a helper touches the board.
class ClassicRingBoard : public testing::Test, public test::ClassicBoardTest {
protected:
    SudokuRingLayer& ring() const { return dynamic_cast<SudokuRingLayer&>(*board); }
    /// The world point at a bearing, clockwise from the top, and a distance from the disc's centre.
    Vec2 pointAt(float bearing, float distance) const {
        return board->convertToWorldSpace(ClassicRing.pointAt(bearing, distance));
    }
    // The shades lie row by row, so cell {4, 4} is at 4 + GridSize * 4.
    int shadeOf(Cell cell) const { return ring().shades()[cell.x + GridSize * cell.y]; }
    bool isPlain() const {
        return std::ranges::all_of(ring().shades(), [](int shade) { return shade == SudokuRingLayer::Plain; });
    }
};

TEST_F(ClassicRingBoard, ATouchSelectsTheSectorAndRingUnderItAndTheHubRepeatsTheDigit) {
    makeGame(SudokuType::Ring);
    board->highlightArea(true);
    // A cell's x is its sector, clockwise from the top, and its y is its ring, counted outwards.
    // Bearing 90 falls in sector 2, and distance 45 is in the innermost ring, so the cell is {2,
    // 0}.
    tap(pointAt(90, 45));
    EXPECT_EQ(board->getSelectedCell(), (Cell{2, 0}));
    tap(pointAt(0, 45));
    EXPECT_EQ(board->getSelectedCell(), (Cell{0, 0}));
    EXPECT_EQ(shadeOf({0, 0}), SudokuRingLayer::Current);
    // {0, 5} shares the sector of the selected {0, 0}, while {4, 4} shares neither sector, ring
    // nor box with it and stays plain.
    EXPECT_EQ(shadeOf({0, 5}), SudokuRingLayer::Highlighted);
    EXPECT_EQ(shadeOf({4, 4}), SudokuRingLayer::Plain);

    const Cell open = openCells().front();
    board->selectItem(open);
    board->inputKey(KeyCode::Number + 7);
    EXPECT_EQ(ring().hubNumber()->getText(), "7");
    // Notes take the place of the digit, so the hub drops its 7 and shows the notes 7 and 3. Note
    // 4 was not entered and has to stay hidden.
    board->inputKey(KeyCode::Note + 7);
    board->inputKey(KeyCode::Note + 3);
    EXPECT_EQ(ring().hubNumber()->getText(), "");
    EXPECT_TRUE(ring().hubNote(3)->isVisible());
    EXPECT_FALSE(ring().hubNote(4)->isVisible());

    // The hub gives up the selection, and so does the restart.
    tap(pointAt(200, 35));
    EXPECT_EQ(board->getSelectedCell(), NoCell);
    EXPECT_FALSE(ring().hubNote(3)->isVisible());
    EXPECT_TRUE(isPlain());
    // The selection and a digit are set up again so that the restart has something to clear.
    board->selectItem(open);
    board->inputKey(KeyCode::Number + 7);
    board->restartSudoku();
    EXPECT_EQ(board->getSelectedCell(), NoCell);
    EXPECT_EQ(ring().hubNumber()->getText(), "");
    EXPECT_TRUE(isPlain());
}

TEST_F(ClassicRingBoard, TakesOnlyTheTouchesInsideItsDisc) {
    makeBoard(SudokuType::Ring);
    // What lies under the board's corners, beside the disc, gets their touches.
    int taken = 0;
    auto* under = make<TouchLayer>();
    under->setContentSize(stage().getVisibleSize());
    under->setTouchBeganCallback([&taken](const Touch&) { ++taken; });
    under->enableTouch(true, true);
    // The order of -1 puts the counting layer behind the board, so it counts just the touches that
    // the board lets through.
    scene().addChild(under, -1);

    tap(pointAt(45, ClassicRing.radius() + 2));
    EXPECT_EQ(taken, 1);
    // Two units inside the edge the disc takes the touch: the count stays at 1 and the outermost
    // ring, y 8, is selected.
    tap(pointAt(45, ClassicRing.radius() - 2));
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(board->getSelectedCell(), (Cell{1, 8}));
}

TEST_F(ClassicRingBoard, ACellBlinksForAboutTwoSecondsAtAnyFrameRate) {
    makeBoard(SudokuType::Ring);
    auto& cell = dynamic_cast<SudokuRingItem&>(item({3, 3}));
    for (const double frame : {1.0 / 60, 1.0 / 20}) {
        cell.blinkItem(true);
        // From dark to bright and back is one blink.
        int blinks = 0;
        bool bright = false;
        // In 4.5 seconds two blinks of about two seconds come to their end and a third does not.
        for (double time = 0; time < 4.5; time += frame) {
            stepBy(frame);
            const int level = cell.getBlinkLevel();
            // A blink counts when the level drops below 30 after it was above 225. Levels between
            // keep the state: 240, 100, 20 is one blink, while 100, 20 is none. The count has to
            // come before the update of bright, which forgets the bright phase on that same frame.
            blinks += bright && level < 30;
            bright = level > 225 || (bright && level >= 30);
            EXPECT_EQ(shadeOf({3, 3}), SudokuRingLayer::Highlighted);
        }
        EXPECT_EQ(blinks, 2) << frame;
        cell.blinkItem(false);
    }
}

class ClassicLED : public testing::Test, public test::ClassicBoardTest {
protected:
    SudokuItemLED& figureCell(Cell cell) const { return dynamic_cast<SudokuItemLED&>(item(cell)); }
};

TEST_F(ClassicLED, TheClueStaysInSightUntilADigitThatHasAllItsSegmentsCoversIt) {
    makeBoard(SudokuType::LED);
    SudokuItemLED& cell = figureCell({0, 0});
    cell.resetItem();
    cell.showItemBase(true);
    constexpr std::uint8_t LowerRight = 0x40;
    cell.setNumberBits(LowerRight);
    // The mask picks out the one segment under test, whatever other bits the clue carries.
    EXPECT_EQ(cell.clue().getLEDNumber().getNumberBit() & LowerRight, LowerRight);
    // With no digit entered the underlay shows an 8, the figure with every segment. A number of -1
    // means that no figure is shown.
    EXPECT_EQ(cell.underlay().getNumber(), 8);

    cell.setNumber(2); // without the lower right segment
    EXPECT_EQ(cell.figure().getNumber(), 2);
    EXPECT_EQ(cell.clue().getLEDNumber().getNumberBit() & LowerRight, LowerRight);
    EXPECT_EQ(cell.underlay().getNumber(), -1);
    // An 8 includes the lower right segment, so it covers the clue, which then has neither a
    // number nor bits.
    cell.setNumber(8);
    EXPECT_EQ(cell.clue().getNumber(), -1);
    EXPECT_EQ(cell.clue().getLEDNumber().getNumberBit(), 0);
    // Zero empties the cell, and the clue and the underlay come back, so covering the clue did not
    // lose it.
    cell.setNumber(0);
    EXPECT_EQ(cell.clue().getLEDNumber().getNumberBit() & LowerRight, LowerRight);
    EXPECT_EQ(cell.underlay().getNumber(), 8);
}

TEST_F(ClassicLED, AGivenShowsItsFigureAndAPlayersDigitTheAccent) {
    makeGame(SudokuType::LED);
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    for (const Cell cell : AllCells)
        if (item(cell).getSudokuItemType() == SudokuItemType::Given) {
            EXPECT_EQ(figureCell(cell).figure().getNumber(), board->getAnswer(cell));
            EXPECT_EQ(figureCell(cell).figure().getColor(), theme.getColorOfSudokuItemText());
        }
    const Cell open = openCells().front();
    // The digit entered is the right answer, so the colour checked is that of a correct entry.
    enter(open, {KeyCode::Number + board->getAnswer(open)});
    EXPECT_EQ(figureCell(open).figure().getColor(), theme.getColorOfSudokuItemTextUser());
    // Notes replace the digit, which leaves the figure at -1.
    enter(open, {KeyCode::Note + 1, KeyCode::Note + 2});
    EXPECT_TRUE(figureCell(open).note(2)->isVisible());
    EXPECT_EQ(figureCell(open).figure().getNumber(), -1);
}

} // namespace
} // namespace tilvaro
