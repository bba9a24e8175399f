/*
 * Checks the paper boards by building them through the game's test support and reading back the
 * pixels they draw. Most tests change the board through key entries, selections or direct calls on
 * cells, capture it, and compare colours inside a cell's box with the palette or with a sample
 * taken earlier. The fixture's helpers convert between cells, board coordinates and image pixels.
 * Capturing also moves the clock on by half a second, so anything about an animation under way has
 * to be read before a picture is taken.
 */
#include "Core/Looks/ColorMgrPaper.h"
#include "Engine/Rendering/RenderTarget.h"
#include "PaperUI/SudokuUI/DynamicCircle.h"
#include "PaperUI/SudokuUI/IXSudokuLayer.h"
#include "PaperUI/SudokuUI/PaperGameScreen.h"
#include "PaperUI/SudokuUI/SudokuLED/SudokuLayerLEDPaper.h"
#include "PaperUI/SudokuUI/SudokuRing/SudokuRingPaper.h"
#include "PaperUI/SudokuUI/Variants/MarkBoardsPaper.h"
#include "PaperUI/SudokuUI/Variants/RegionBoardsPaper.h"
#include "PaperUI/SudokuUI/Variants/SudokuKillerLayerPaper.h"
#include "PaperUI/SudokuUI/Variants/WideBoardsPaper.h"
#include "SudokuUI/Controls/PanelKeyboard.h"
#include "SudokuUI/SudokuLED/LEDNumberItem.h"
#include "Tests/Support/Game/BoardTest.h"

#include <typeindex>

namespace tilvaro::test {
namespace {

using namespace engine;

/// Paper boards alone on the screen, looked at pixel by pixel.
class PaperBoard : public BoardTest {
protected:
    PaperBoard() : BoardTest(TestLook::Paper) {}

    // A cast to a reference throws std::bad_cast when the cell is of another class, so a wrong
    // cell type ends the test instead of yielding a null pointer.
    PaperCellBase& cell(Cell at) const { return dynamic_cast<PaperCellBase&>(item(at)); }

    /// A cell's box, in the board's coordinates.
    Rect boxOf(Cell at) const {
        // Two corners of the cell, (0, 0) and (77, 77) in its own points, go through world space
        // into the board's. The size comes from their difference, so any scaling between cell and
        // board is included.
        const Node& node = item(at);
        const Vec2 low = board->convertToNodeSpace(node.convertToWorldSpace({}));
        const Vec2 high = board->convertToNodeSpace(node.convertToWorldSpace(Vec2{77, 77}));
        return {low, Size{high.x - low.x, high.y - low.y}};
    }

    /// The board as it stands, upright and in its own points.
    Image picture() {
        // The wait lets short animations finish first. It also means that two pictures in a row
        // show the board at different times.
        harness.advance(0.5);
        return capture(*board);
    }
    static Color pixelOf(const Image& image, Vec2 point) {
        // Board coordinates grow upwards and image rows downwards, so y is flipped: in an image
        // 100 pixels high, y = 0 is row 99.
        return image.at(static_cast<int>(point.x), image.height() - 1 - static_cast<int>(point.y));
    }

    /// The box around the pixels near that colour, in the board's coordinates; empty when there are none.
    Rect inkBounds(const Image& image, Color color, const Rect& area, int tolerance = 40) const {
        // These starting values lie the wrong way round on purpose. If no pixel matches, high
        // minus low is negative and the size is clamped to zero; the origin then has no meaning,
        // so callers test the size.
        Vec2 low{1e6, 1e6};
        Vec2 high;
        for (int x = static_cast<int>(area.minX()); x < area.maxX(); ++x)
            for (int y = static_cast<int>(area.minY()); y < area.maxY(); ++y) {
                const Color pixel = pixelOf(image, {x, y});
                // The differences of the three channels are added up. With the default tolerance
                // of 40, a pixel that is 10 off in each channel matches (30), and one that is 15
                // off in each does not (45).
                if (std::abs(pixel.r - color.r) + std::abs(pixel.g - color.g) + std::abs(pixel.b - color.b) <
                    tolerance) {
                    low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
                    // A pixel covers the space up to x + 1 and y + 1, so a single match gives a
                    // box of 1 by 1 and not an empty one.
                    high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
                }
            }
        return {low, Size{std::max(high.x - low.x, 0.F), std::max(high.y - low.y, 0.F)}};
    }
    bool shows(Color color, Cell at) {
        // Takes a new picture on each call, which moves the clock on by half a second every time.
        const Image image = picture();
        return !inkBounds(image, color, boxOf(at)).size.empty();
    }

    /// How blue a pixel is: the highlighter and the pencil wash are.
    static int blueness(Color pixel) { return pixel.b - (pixel.r + pixel.g) / 2; }
};

TEST_F(PaperBoard, TheFactoryGivesEachVariantItsPaperBoard) {
    const std::vector<std::pair<SudokuType, std::type_index>> boards{
        {SudokuType::X, typeid(SudokuXLayerPaper)},
        {SudokuType::Killer, typeid(SudokuKillerLayerPaper)},
        {SudokuType::Jigsaw, typeid(SudokuJigsawLayerPaper)},
        {SudokuType::LED, typeid(SudokuLayerLEDPaper)},
        {SudokuType::Ring, typeid(SudokuRingPaper)},
        {SudokuType::OddEven, typeid(SudokuOddEvenLayerPaper)},
        {SudokuType::Multi2, typeid(SudokuMultiLayerPaper)},
        {SudokuType::WindMill, typeid(SudokuWindMillLayerPaper)},
        {SudokuType::AntiKnight, typeid(SudokuAntiKnightLayerPaper)},
    };
    for (const auto& [type, expected] : boards) {
        ISudokuLayer* made = createPaperBoard(type);
        ASSERT_TRUE(made);
        // Compares the exact class of the object made, so a board of a base or derived class would
        // not pass.
        EXPECT_EQ(std::type_index(typeid(*made)), expected) << static_cast<int>(type);
        EXPECT_EQ(made->getSudokuType(), type);
    }
    // The hardest puzzles use the standard board, which reports the standard type and not the one
    // asked for.
    EXPECT_EQ(createPaperBoard(SudokuType::Hardest)->getSudokuType(), SudokuType::Standard);
    EXPECT_EQ(createPaperBoard(SudokuType::Inequality), nullptr) << "no look has a board for it";

    for (const SudokuType type : EveryBoardTest::types()) {
        ISudokuKeyboard* keypad = createPaperKeyboard(type);
        ASSERT_TRUE(keypad) << static_cast<int>(type);
        // The key for 4 stands in for all the digit keys. Its children are searched for a number
        // drawn in LED figures, which only the LED keypad may have.
        const IKeyItem& key = *dynamic_cast<PanelKeyboard&>(*keypad).getKeyItem(KeyCode::Number + 4);
        const bool figures = std::ranges::any_of(key.getChildren(), [](const Retained<Node>& child) {
            return dynamic_cast<const LEDNumberItem*>(child.get()) != nullptr;
        });
        EXPECT_EQ(figures, type == SudokuType::LED);
    }
}

TEST_F(PaperBoard, DigitsStandUprightInTheMiddleAndNotesInTheirPlaces) {
    makeStandard();
    // Writes 1 to 9 across the line y = 4, digit d at x = d - 1, then all nine notes into the
    // single cell (4, 7).
    for (int digit = 1; digit <= GridSize; ++digit)
        enter({digit - 1, 4}, {KeyCode::Number + digit});
    for (int digit = 1; digit <= GridSize; ++digit)
        enter({4, 7}, {KeyCode::Note + digit});
    // Drops the selection before the capture, so that its marking does not get into the measured
    // pixels.
    board->cancelSelect();
    const Image image = picture();

    for (int x = 0; x < GridSize; ++x) {
        const Rect ink = inkBounds(image, ColorMgrPaper::Input, boxOf({x, 4}));
        const Vec2 off = ink.center() - boxOf({x, 4}).center();
        EXPECT_LT(std::abs(off.x), 3) << x + 1;
        EXPECT_LT(std::abs(off.y), 2.5) << x + 1;
        EXPECT_GT(ink.size.height, 25) << "a number, not a note";
    }
    // The bar of a 7 is at its top.
    const Rect seven = inkBounds(image, ColorMgrPaper::Input, boxOf({6, 4}));
    // Counts the inked pixels in one line across the 7 by asking for the bounds of one pixel at a
    // time; the width is above zero only on a match.
    const auto inkIn = [&](int y) {
        int count = 0;
        for (int x = static_cast<int>(seven.minX()); x < seven.maxX(); ++x)
            count += inkBounds(image, ColorMgrPaper::Input, {{x, y}, Size{1, 1}}).size.width > 0;
        return count;
    };
    EXPECT_GT(inkIn(static_cast<int>(seven.maxY()) - 2), inkIn(static_cast<int>(seven.minY()) + 2));

    const Rect box = boxOf({4, 7});
    for (int digit = 1; digit <= GridSize; ++digit) {
        const int column = (digit - 1) % 3;
        const int row = (digit - 1) / 3;
        // Notes fill a 3 by 3 grid from the top left. As y grows upwards, row 0 takes the highest
        // third, hence 2 - row: digit 6 has column 2 and row 1, so it belongs in the right third
        // at middle height.
        const Rect third{box.origin + Vec2{box.size.width / 3 * column, box.size.height / 3 * (2 - row)}, box.size / 3};
        const Rect ink = inkBounds(image, ColorMgrPaper::Input, third);
        EXPECT_FALSE(ink.size.empty()) << digit;
        // Together with the lower limit of 25 for numbers above, this limit keeps the two sizes of
        // writing clearly apart.
        EXPECT_LT(ink.size.height, 20) << digit;
    }
}

TEST_F(PaperBoard, ACellWritesInTheColourOfItsRole) {
    constexpr Cell Open{5, 0};
    makeStandard({{0, 0}});
    EXPECT_TRUE(shows(ColorMgrPaper::Given, {0, 0}));
    enter(Open, {KeyCode::Number + 1});
    board->cancelSelect();
    EXPECT_TRUE(shows(ColorMgrPaper::Error, Open));
    // The 4 replaces the 1 in the same cell, and the error colour has to go with it.
    enter(Open, {KeyCode::Number + 4});
    board->cancelSelect();
    EXPECT_FALSE(shows(ColorMgrPaper::Error, Open));
    EXPECT_TRUE(shows(ColorMgrPaper::Input, Open));

    // The hint is written into the selected cell, so the selection must come first.
    board->selectItem({7, 7});
    board->hint();
    board->cancelSelect();
    EXPECT_TRUE(shows(ColorMgrPaper::Hint, {7, 7}));
}

TEST_F(PaperBoard, TheCurrentCellGetsAWhiteDiscAndARingThatDrawsItselfOnce) {
    // Both are 1s.
    makeStandard({{0, 0}, {6, 1}});
    // Without this the other 1 would not be washed blue, and the comparison of the two backgrounds
    // below relies on that wash.
    board->highlightSameNumbers(true);
    auto& paper = dynamic_cast<IXSudokuLayer&>(*board);
    DynamicCircle& ring = *paper.getCurrentCircle();

    board->selectItem({0, 0});
    EXPECT_TRUE(ring.isVisible());
    EXPECT_EQ(ring.getPosition(), item({0, 0}).getPosition() + PaperCellBase::Center);
    // The angle is read straight after this short step and before any picture, since the half
    // second a picture takes would complete the ring.
    harness.advance(0.1);
    const float partway = ring.getAngle();
    EXPECT_GT(partway, 0);
    EXPECT_LT(partway, 360);
    board->selectItem({6, 1});
    EXPECT_EQ(ring.getAngle(), 0) << "a new current cell starts the ring afresh";
    // Full after 0.22 seconds but still partway after 0.1, so these two steps bracket the time the
    // ring takes to draw itself.
    harness.advance(0.22);
    EXPECT_EQ(ring.getAngle(), 360);

    // The other 1 is washed blue; the current one has a white disc instead.
    const Image image = picture();
    EXPECT_EQ(cell({6, 1}).getDiscLevel(), 1);
    EXPECT_TRUE(cell({0, 0}).isItemHighLight());
    // A point 26 below the cell's centre is clear of the digit's ink, so the samples show the
    // background alone.
    const Vec2 belowDigit{0, -26};
    const Color washed = pixelOf(image, boxOf({0, 0}).center() + belowDigit);
    const Color disc = pixelOf(image, boxOf({6, 1}).center() + belowDigit);
    EXPECT_GT(blueness(washed), 10);
    EXPECT_LT(blueness(disc), 5);
    EXPECT_GT(disc.g, washed.g);

    board->cancelSelect();
    EXPECT_FALSE(ring.isVisible());
    EXPECT_EQ(cell({6, 1}).getDiscLevel(), 0);
}

TEST_F(PaperBoard, ColourTagsRunAlongTheTopOfACellAndErrorsFillItPink) {
    constexpr Cell Tagged{4, 4};
    makeStandard();
    // Samples 3 points below the cell's top edge, at a share of its width from the left, from a
    // new picture each time.
    const auto topColor = [&](float share) {
        const Rect box = boxOf(Tagged);
        return pixelOf(picture(), {box.minX() + box.size.width * share, box.maxY() - 3});
    };
    // Taken before any tag is set; the same spot must return to exactly this colour once the tags,
    // and later the error, are gone.
    const Color plain = topColor(0.5F);
    // Each double click moves the cell on by one tag, so three of them leave red, yellow and green
    // side by side.
    for (int taps = 0; taps < 3; ++taps)
        cell(Tagged).onItemDoubleClicked();
    EXPECT_EQ(cell(Tagged).getColorTags(), 3);
    const Color left = topColor(0.15F);
    const Color middle = topColor(0.5F);
    const Color right = topColor(0.85F);
    EXPECT_GT(left.r, left.g + 60) << "red";
    EXPECT_GT(middle.g, middle.b + 60) << "yellow";
    EXPECT_GT(middle.r, middle.b + 60) << "yellow";
    EXPECT_GT(right.g, right.r + 60) << "green";
    const Color lower = pixelOf(picture(), boxOf(Tagged).center() + Vec2{0, -30});
    EXPECT_LT(std::abs(lower.r - lower.g) + std::abs(lower.g - lower.b), 20) << "only the top of the cell";

    // A long press removes all the tags at once.
    cell(Tagged).onItemLongPressed();
    EXPECT_EQ(topColor(0.5F), plain);

    item(Tagged).setItemError(true);
    const Color pink = pixelOf(picture(), boxOf(Tagged).center() + Vec2{20, -20});
    EXPECT_GT(pink.r, pink.g + 15);
    item(Tagged).setItemError(false);
    EXPECT_EQ(topColor(0.5F), plain);
}

TEST_F(PaperBoard, HighlighterRunsAlongTheRowAndColumnOfTheSelectedCellInItsOwnGrids) {
    makeGame(SudokuType::Multi2).highlightArea(true);
    // Samples a fifth of the way in from the left and bottom edges, away from a digit in the
    // middle of the cell.
    const auto blueAt = [this](const Image& image, Cell address) {
        const Rect box = boxOf(address);
        return blueness(pixelOf(image, box.origin + box.size.at({0.2F, 0.2F})));
    };
    const Cell lineOfOtherGrid{1, 7};
    // The highlighter is judged against this value from before the selection: a washed cell must
    // gain more than 6 in blueness, and an unwashed one less than 3.
    const int plain = blueAt(picture(), lineOfOtherGrid);

    // Cell (8, 4) of the second grid lies in the eighth row of the plane, which the first grid crosses too.
    board->selectItem(addressInGrid(1, {8, 4}));
    const Image image = picture();
    // Seen from the selected (8, 4) of the second grid, (1, 4) shares its row and (8, 0) its
    // column, while (1, 1) shares neither.
    EXPECT_GT(blueAt(image, addressInGrid(1, {1, 4})), plain + 6);
    EXPECT_GT(blueAt(image, addressInGrid(1, {8, 0})), plain + 6);
    EXPECT_LT(blueAt(image, lineOfOtherGrid), plain + 3) << "the same line of the plane, in the other grid";
    EXPECT_LT(blueAt(image, addressInGrid(1, {1, 1})), plain + 3);

    board->highlightArea(false);
    // The cell is still selected here, so switching the option off must remove the wash by itself.
    EXPECT_LT(blueAt(picture(), addressInGrid(1, {1, 4})), plain + 3);
}

TEST_F(PaperBoard, ChainsAndFramesAreDrawnWithoutTextures) {
    makeStandard();
    const int textures = Texture::liveCount();
    // The first link joins two 5s and passes over (4, 4). The second would pass over (0, 2) but
    // joins a 1 to a 2.
    board->drawChains(std::array{ChainLink{{{0, 4}, 5}, {{8, 4}, 5}, true}, ChainLink{{{0, 0}, 1}, {{0, 8}, 2}, true}});
    board->showSelectAreaFrame(boxRegions()[4], ColorId::Hint);
    // The count is compared before the first picture is taken, so the capture itself plays no part
    // in it.
    EXPECT_EQ(Texture::liveCount(), textures);
    EXPECT_TRUE(shows(colors::Red, {4, 4}));
    EXPECT_FALSE(shows(colors::Red, {0, 2})) << "a link between different digits is not drawn";
    EXPECT_TRUE(shows(ColorMgrPaper::Hint, {3, 3}));

    board->clearDrawChain();
    board->cancelSelect();
    EXPECT_FALSE(shows(colors::Red, {4, 4}));
    EXPECT_FALSE(shows(ColorMgrPaper::Hint, {3, 3}));
}

TEST_F(PaperBoard, AHintStepShowsItsMarkers) {
    makeGame(SudokuType::Standard, SudokuDifficulty::Medium).showNote();
    // The indices used below go up to 30, so the puzzle must leave at least 31 cells open.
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
    EXPECT_TRUE(shows(ColorMgrPaper::Hint, open[2]));
    EXPECT_TRUE(shows(ColorMgrPaper::Hint, open[9]));
    EXPECT_TRUE(shows(ColorMgrPaper::Error, open[12]));
    // The links may cross any cell of the random puzzle, so they are drawn for the picture only.
    board->drawChains(
        std::array{ChainLink{{open[2], 5}, {open[20], 5}, true}, ChainLink{{open[20], 5}, {open[30], 5}, false}});
    harness.saveScreenshot("paper-board-hint-step");
    board->clearDrawChain();

    // Taking the base away must also take its colour out of the cell, where nothing else may show
    // the error colour.
    item(open[12]).setNumberBaseShow(NumberBase::None, false, ColorId::White, true);
    EXPECT_FALSE(shows(ColorMgrPaper::Error, open[12]));
}

} // namespace
} // namespace tilvaro::test
