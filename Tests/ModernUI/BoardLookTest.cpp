/*
 * Builds boards of several variants and judges them mainly by their pixels: inkBounds renders the
 * board and boxes in whatever has a given colour, and shows asks whether there was anything to box
 * in. Where pixels say too little, the tests compare the textures of tiles, count labels, textures
 * or draw calls, or ask the pool of cells for its reserve. A test makes its board first, then
 * enters digits or draws on it, and looks at the result last.
 */
#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ColorMgrModern.h"
#include "Engine/Rendering/DrawNode.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Text/Label.h"
#include "ModernUI/SudokuUI/SudokuItemCache.h"
#include "ModernUI/SudokuUI/SudokuLED/SudokuItemLEDModern.h"
#include "SharedUI/ChainLine.h"
#include "SudokuUI/SudokuLED/LEDNumberItem.h"
#include "Tests/Support/Game/BoardTest.h"

#include <set>

namespace tilvaro::test {
namespace {

using namespace engine;

class ModernBoard : public BoardTest {
protected:
    /// The box around the pixels of that colour, in the board's coordinates; empty when there are none.
    Rect inkBounds(Color color, std::optional<Cell> within = {}) {
        // Every look moves the game on by half a second, so two calls in a row see different
        // moments. That matters for marks that fade.
        harness.advance(0.5);
        const Image picture = capture(*board);
        const Rect area = within ? item(*within).getBoundingBox() : board->getBounds();
        // With no match low stays at 1e6 and high at 0, so the size comes out negative; shows()
        // relies on such a box counting as empty.
        Vec2 low{1e6, 1e6};
        Vec2 high;
        for (int x = static_cast<int>(area.minX()); x < area.maxX(); ++x)
            for (int y = static_cast<int>(area.minY()); y < area.maxY(); ++y) {
                // The board counts y from the bottom and the picture its rows from the top: y = 0
                // reads the last row.
                const Color pixel = picture.at(x, picture.height() - 1 - y);
                // The three channel differences are added up: a pixel 9 off in each channel (27)
                // still counts, one 10 off in each (30) does not. Half-transparent pixels are left
                // out.
                if (pixel.a == 255 &&
                    std::abs(pixel.r - color.r) + std::abs(pixel.g - color.g) + std::abs(pixel.b - color.b) < 30) {
                    low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
                    // A pixel is one unit wide, so the upper ends lie one further. A single pixel
                    // at 3, 5 gives a box from 3, 5 to 4, 6 and not an empty one.
                    high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
                }
            }
        return {low, Size{high.x - low.x, high.y - low.y}};
    }

    bool shows(Color color, std::optional<Cell> within = {}) { return !inkBounds(color, within).size.empty(); }

    // The cast is to a reference, so an item of another look throws std::bad_cast here instead of
    // handing on a null pointer.
    Texture* tileOf(Cell cell) const {
        return dynamic_cast<ISudokuItemModern&>(item(cell)).getItemBase()->getTexture();
    }
};

TEST_F(ModernBoard, DigitsSitInTheMiddleOfTheirTiles) {
    makeStandard();
    // Digit 1 goes to {0, 4} and 9 to {8, 4}: nine different digits in one line, so no two of them
    // clash.
    for (int digit = 1; digit <= GridSize; ++digit)
        enter({digit - 1, 4}, {digit});
    board->cancelSelect();
    for (int x = 0; x < GridSize; ++x) {
        const Vec2 off = inkBounds(ColorMgrModern::Input, Cell{x, 4}).center() - item({x, 4}).getBoundingBox().center();
        EXPECT_LT(std::abs(off.x), 3) << x + 1;
        EXPECT_LT(std::abs(off.y), 1.5) << x + 1;
    }
}

TEST_F(ModernBoard, ACellShowsWhatItHoldsInTheColourOfItsRole) {
    constexpr Cell Open{5, 0};
    makeStandard({{0, 0}});
    enter(Open, {KeyCode::Number + 1});
    board->cancelSelect();
    EXPECT_TRUE(shows(ColorMgrModern::Error, Open));

    // The note takes the place of the wrong number, and the error colour has to go with it.
    enter(Open, {KeyCode::Note + 8});
    board->cancelSelect();
    EXPECT_FALSE(shows(ColorMgrModern::Error, Open));
    // An 8 belongs low in the cell: even its topmost ink stays below the middle.
    EXPECT_LT(inkBounds(ColorMgrModern::Input, Open).maxY(), item(Open).getBoundingBox().center().y);

    board->showInput(false);
    EXPECT_FALSE(shows(ColorMgrModern::Input));
    board->showInput(true);
    EXPECT_TRUE(shows(ColorMgrModern::Input));

    // The hint goes to the selected cell, so the selection must come first. It also replaces the
    // note, after which no input colour is left on the board.
    board->selectItem(Open);
    board->hint();
    board->cancelSelect();
    EXPECT_TRUE(shows(ColorMgrModern::Hint, Open));
    EXPECT_FALSE(shows(ColorMgrModern::Input));

    board->restartSudoku();
    EXPECT_FALSE(shows(ColorMgrModern::Hint));
}

TEST_F(ModernBoard, ChainsAreDrawnWithoutTexturesAndBendAroundOtherEnds) {
    makeStandard();
    const ChainLink across{{{0, 4}, 5}, {{8, 4}, 5}, true};
    // Counted before and after the drawing, so that a texture made for a chain and kept would
    // show.
    const int textures = Texture::liveCount();
    board->drawChain(across);
    EXPECT_EQ(Texture::liveCount(), textures);
    // The chain runs from {0, 4} to {8, 4}, so {4, 4} lies halfway and a straight line crosses it
    // at mid-height.
    const Rect straight = inkBounds(colors::Red, Cell{4, 4});
    EXPECT_NEAR(straight.center().y, item({4, 4}).getBoundingBox().center().y, 1);

    board->clearDrawChain();
    // The second link has both its ends in {4, 4}, in the way of the first, which now passes about
    // 16 units higher there.
    board->drawChains(std::array{across, ChainLink{{{4, 4}, 5}, {{4, 4}, 6}, false}});
    EXPECT_NEAR(inkBounds(colors::Red, Cell{4, 4}).center().y, straight.center().y + 16, 2);

    board->clearDrawChain();
    // All three points are the same, so the line has no length or direction and must leave no ink.
    // The chains are cleared before, as they are red too.
    board->addChild(ChainLine::createLine({99, 99}, {99, 99}, {99, 99}, false, colors::Red));
    EXPECT_FALSE(shows(colors::Red));
}

TEST_F(ModernBoard, AHintStepShowsItsMarkers) {
    // An empty board, so that the links below always run along the same cells and clear the ruled-out one.
    makeStandard().showNote();
    const std::vector<Cell> open = openCells();
    for (const auto& [index, color] : {std::pair{2, ColorId::Hint}, std::pair{20, ColorId::Error}}) {
        item(open[index]).setNoteShow(5, true, ColorId::White);
        item(open[index]).setNoteBaseShow(5, 0, true, color);
    }
    item(open[9]).setNumberShow(7, true, ColorId::White);
    item(open[9]).setNumberBaseShow(NumberBase::Marked, true, ColorId::Hint, true);
    item(open[12]).setSudokuItemMode(SudokuItemMode::Number);
    item(open[12]).setNumberBaseShow(NumberBase::RuledOut, true, ColorId::Error, true);
    board->showSelectAreaFrame(boxRegions()[4], ColorId::Hint);
    // The two links meet at open[20], so they form one chain from open[2] to open[30].
    board->drawChains(
        std::array{ChainLink{{open[2], 5}, {open[20], 5}, true}, ChainLink{{open[20], 5}, {open[30], 5}, false}});
    EXPECT_TRUE(shows(ColorMgrModern::Hint, open[2]));
    EXPECT_TRUE(shows(ColorMgrModern::Error, open[12]));
    harness.saveScreenshot("board-hint-step");

    // Nothing else in this cell has the error colour, so taking its number base away must remove
    // all of it.
    item(open[12]).setNumberBaseShow(NumberBase::None, false, ColorId::White, true);
    EXPECT_FALSE(shows(ColorMgrModern::Error, open[12]));
}

TEST_F(ModernBoard, AReusedBoardShowsOnlyTheNewPuzzlesMarks) {
    for (const SudokuType type : {SudokuType::Odd, SudokuType::Even, SudokuType::OddEven}) {
        // makeGame fills the board with a puzzle and marks of its own, so the data set below meets
        // a board already in use.
        makeGame(type);
        std::vector<int> marks(CellCount);
        marks[0] = 1;
        ASSERT_TRUE(board->setSudokuData(puzzle.puzzle, puzzle.answer, packValues<std::int32_t>(marks)));
        // Textures are compared by address, which works as long as load returns the same texture
        // for the same name. A tile may differ from the plain one in the first cell only, where
        // the one mark is.
        for (const Cell cell : AllCells)
            EXPECT_EQ(tileOf(cell) != textures::load("sudoku-item-base.png"), cell == Cell{});
    }
}

TEST_F(ModernBoard, ANoteThatANumberStrikesLeavesOnlyAMomentaryMark) {
    constexpr Cell Noted{1, 4};
    constexpr Cell Placed{7, 4};
    constexpr int Digit = 5;
    makeStandard();
    // Without this setting the number would leave the note in the other cell of the line alone.
    board->autoRemoveCandidates(true);
    enter(Noted, {KeyCode::Note + Digit});
    enter(Placed, {KeyCode::Number + Digit});
    EXPECT_FALSE(item(Noted).isNoteShow(Digit));
    EXPECT_TRUE(item(Noted).isNoteBaseShow(Digit)) << "the place of the note is marked as it goes";

    // Time for the mark to fade from the picture. Its flag in the cell outlives it, so
    // isNoteBaseShow does not tell what can be seen.
    harness.advance(1);
    EXPECT_FALSE(shows(ColorMgrModern::Error, Noted));
    EXPECT_TRUE(item(Noted).isNoteBaseShow(Digit)) << "only the look lets the mark go, until the next selection";
    board->selectItem(Noted);
    EXPECT_FALSE(item(Noted).isNoteBaseShow(Digit));
}

TEST_F(ModernBoard, ACagesTotalIsRedWhileItIsExceeded) {
    std::vector<int> cages;
    cages.reserve(CellCount);
    // Three neighbours share a cage: indices 0 to 2 give cage 1, 3 to 5 cage 2, and the last cell,
    // 80, cage 27.
    for (const Cell cell : AllCells)
        cages.push_back(cell.index() / BoxSize + 1);
    makeStandard();
    // The killer board takes over the puzzle and answer that makeStandard has just set; the cages
    // are all that is added.
    ASSERT_TRUE(makeBoard(SudokuType::Killer).setSudokuData(puzzle.puzzle, puzzle.answer, packValues<int>(cages)));
    // Looks through every label of the scene, which works because the cages' totals are the only
    // ones there.
    const auto redTotals = [this] {
        return std::ranges::count(harness.findAll<Label>(), ColorMgrModern::Error, &Label::getTextColor);
    };
    EXPECT_EQ(harness.findAll<Label>().size(), 27);
    // The border between cages 1 and 2 runs between these cells, so their tiles cannot be the
    // same.
    EXPECT_NE(tileOf({2, 0}), tileOf({3, 0}));

    board->autoRemoveCandidates(true);
    enter({0, 0}, {KeyCode::Number + 9});
    EXPECT_EQ(redTotals(), 1);
    // Undo and restart are two ways to take the 9 back, and both have to judge the total afresh.
    // The 9 is entered again in between, or the restart would have nothing to mend.
    board->undo();
    EXPECT_EQ(redTotals(), 0);
    enter({0, 0}, {KeyCode::Number + 9});
    board->restartSudoku();
    EXPECT_EQ(redTotals(), 0);
}

TEST_F(ModernBoard, AnLEDFigureLightsItsSegmentsOnly) {
    auto* figure = harness.scene().add<LEDNumberItem>();
    figure->setPosition({100, 100});
    figure->setColor(colors::Red);
    // Reads the pixels of the column x = 100, through the middle of the figure, from y = 65 to
    // 134. It meets the level bars and misses the upright ones; first stands for the part above y
    // = 100, second for the rest.
    const auto litHalves = [&] {
        const Image screen = harness.screenshot();
        std::pair lit{false, false};
        for (int y = 65; y < 135; ++y)
            (y > 100 ? lit.first : lit.second) |= screen.at(100, screen.height() - y) == colors::Red;
        return lit;
    };
    figure->setNumber(7);
    EXPECT_EQ(litHalves(), std::pair(true, false)) << "the bar of a 7 is at the top";
    figure->setNumberBits(0b100);
    EXPECT_EQ(litHalves(), std::pair(false, true));
    // These bits form no digit, so the figure keeps the number it had; bits that do form one, as
    // those of a 4 below, change it.
    EXPECT_EQ(figure->getNumber(), 7);
    figure->setNumberBits(LEDNumber::bitsOf(4));
    EXPECT_EQ(figure->getNumber(), 4);
    figure->reset();
    EXPECT_EQ(litHalves(), std::pair(false, false));
}

TEST_F(ModernBoard, AnLEDClueStaysInSightUntilADigitThatFitsCoversIt) {
    constexpr Cell Clued{4, 4};
    constexpr std::uint8_t MiddleBar = 0b10;
    const Color clue = SudokuItemLEDModern::clueColor();
    makeStandard();
    Bytes segments(CellCount);
    // The other cells keep 0, no segment at all, so this is the one clue on the board.
    segments[Clued.bufferIndex()] = MiddleBar;
    ASSERT_TRUE(makeBoard(SudokuType::LED).setSudokuData(segments, puzzle.answer));
    EXPECT_TRUE(shows(clue, Clued));

    // The keys act on one another's result. A 7 lacks the middle bar and leaves the clue in sight,
    // a 4 has it and covers the clue, erasing the 4 uncovers it, and a note of 4 covers it again.
    for (const auto& [key, inSight] : {std::pair{KeyCode::Number + 7, true},
                                       {KeyCode::Number + 4, false},
                                       {KeyCode::Erase, true},
                                       {KeyCode::Note + 4, false}}) {
        enter(Clued, {key});
        EXPECT_EQ(shows(clue, Clued), inSight) << key;
    }
    // The last key left a note over the clue, so hiding the input has something to uncover, and so
    // has the restart further down.
    board->showInput(false);
    EXPECT_TRUE(shows(clue, Clued)) << "the clue belongs to the puzzle";
    board->showInput(true);
    board->restartSudoku();
    EXPECT_TRUE(shows(clue, Clued));
}

TEST_F(ModernBoard, EachOfTwoGridsHasTilesOfItsOwn) {
    makeBoard(SudokuType::Multi2);
    // A set keeps equal textures once, so a size of 3 means that no two of these cells share one:
    // two boxes of the first grid and one of the second.
    const std::set tiles{tileOf({0, 0}), tileOf({4, 4}), tileOf(addressInGrid(1, {8, 8}))};
    EXPECT_EQ(tiles.size(), 3);
}

TEST_F(ModernBoard, TheCellPoolIsDrainedByBoardsAndRefilledBitByBit) {
    SudokuItemCache& pool = *SudokuItemCache::getInstance();
    makeBoard(SudokuType::Standard);
    pool.updateCache();
    // Of 300 cells the board took 81, and one call of updateCache put back a single one, which
    // leaves 220.
    EXPECT_EQ(pool.reserveSize(SudokuType::Standard), 300 - 81 + 1);
    makeBoard(SudokuType::Multi2);
    // The board gets all its 108 cells although the pool runs out on the way: an empty pool must
    // not leave gaps in a board.
    EXPECT_EQ(makeBoard(SudokuType::WindMill).getAllSudokuItem().size(), 108);
    EXPECT_EQ(pool.reserveSize(SudokuType::Standard), 0);
    // The pool answers with null when it has no cell of that type, so whoever pops one must be
    // ready for that.
    EXPECT_EQ(pool.popItem(SudokuType::Ring), nullptr);
}

using BoardPicture = EveryBoardTest;

TEST_P(BoardPicture, AGameUnderWayTakesFewDrawCalls) {
    makeGame(GetParam(), SudokuDifficulty::Medium);
    playAWhile();
    harness.advance(0.5);

    // Even the smallest boards have more cells than that, so the limit holds only while many cells
    // share a draw call.
    EXPECT_LE(harness.draw(), 30);
    harness.saveScreenshot("board-" + ConfigStringMgr::getSudokuID(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(, BoardPicture, testing::ValuesIn(EveryBoardTest::types()), EveryBoardTest::nameOf);

} // namespace
} // namespace tilvaro::test
