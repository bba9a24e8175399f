/*
 * Plays the paper look's variant boards through the shared board fixture and checks both what the
 * boards report and what they draw. A test makes a game or a bare board, casts it to its paper
 * class, selects cells or enters keys, and lets time pass before it reads colours, opacities or
 * captured pixels. Several tests feed a second set of data to the same board, since frames and
 * marks must follow the new puzzle and leave nothing of the old one.
 */
#include "Core/Looks/ColorMgrModern.h"
#include "Core/Looks/ColorMgrPaper.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Widget.h"
#include "PaperUI/SudokuUI/PaperGameScreen.h"
#include "PaperUI/SudokuUI/SudokuRing/SudokuRingPaper.h"
#include "PaperUI/SudokuUI/Variants/MarkBoardsPaper.h"
#include "PaperUI/SudokuUI/Variants/RegionBoardsPaper.h"
#include "PaperUI/SudokuUI/Variants/SudokuKillerLayerPaper.h"
#include "PaperUI/SudokuUI/Variants/WideBoardsPaper.h"
#include "Tests/Support/Game/BoardTest.h"

namespace tilvaro::test {
namespace {

using namespace engine;

class PaperVariant : public BoardTest {
protected:
    PaperVariant() : BoardTest(TestLook::Paper) {}

    template <class Board>
    Board& as() const {
        // The cast to a reference throws if the board is of another class, so a wrong board ends
        // the test here instead of going on with a bad pointer.
        return dynamic_cast<Board&>(*board);
    }
};

// The ring.

class PaperRing : public PaperVariant {
protected:
    PaperRing() { makeGame(SudokuType::Ring); }

    // The fixture's own name hides the disc geometry called PaperRing in the outer namespace,
    // which is why pointAt below names that one in full.
    SudokuRingPaper& ring() const { return as<SudokuRingPaper>(); }
    /// On the screen, for a bearing and a distance on the disc.
    Vec2 pointAt(float bearing, float distance) const {
        // The disc's coordinates are those of the node that holds the cells, so the parent of a
        // cell turns them into screen coordinates.
        return item({}).getParent()->convertToWorldSpace(tilvaro::PaperRing.pointAt(bearing, distance));
    }
};

// A cell's x is its sector and its y its ring, counted from the middle outwards. Nine sectors
// share the circle, 40 degrees each: 359 / 40 gives sector 8, 41 / 40 gives sector 1, and 200 lies
// on a border and belongs to sector 5. The distances probe the borders of the rings: 62.9 is still
// ring 0 and 64 is ring 1, while 20 falls in the hub and 353 beyond the rim.
TEST_F(PaperRing, ATapSelectsTheSectorAndTheRingUnderIt) {
    struct Case {
        float bearing;
        float distance;
        Cell cell;
    };
    for (const auto& [bearing, distance, cell] : {Case{1, 30, {0, 0}},
                                                  {359, 30, {8, 0}},
                                                  {90, 62.9F, {2, 0}},
                                                  {90, 20, NoCell},
                                                  {41, 64, {1, 1}},
                                                  {200, 350.5F, {5, 8}},
                                                  {45, 353, NoCell}}) {
        // The selection carries over from one case to the next, so the two cases without a cell
        // also show that a tap on the hub or outside the rim clears it.
        harness.tap(pointAt(bearing, distance));
        EXPECT_EQ(board->getSelectedCell(), cell) << bearing << " degrees, " << distance;
    }
}

TEST_F(PaperRing, ATouchBeyondTheRimReachesTheButtonsThere) {
    int clicks = 0;
    for (const float bearing : {30.F, 150.F}) {
        auto* button = make<Panel>();
        button->setContentSize({20, 20});
        // A distance of 380 is beyond the rim, which lies between 350.5 and 353. Half the button's
        // size is taken off so that its middle, where it is tapped, lies on that point.
        button->setPosition(pointAt(bearing, 380) - Vec2{10, 10});
        button->setTouchEnabled(true);
        button->setClickCallback([&clicks](Node*) { ++clicks; });
        // With an order of -1 the button lies behind the ring, so a click arrives only if the ring
        // lets the touch pass.
        harness.scene().addChild(button, -1);
        harness.tap(button);
    }
    EXPECT_EQ(clicks, 2) << "the corners of the page take no touch";
}

TEST_F(PaperRing, HighlightsAreShadedOutToTheRimAndNoFurther) {
    board->highlightArea(true);
    board->selectItem({2, 0});            // Its sector runs out to the rim.
    ring().getRings()->setVisible(false); // The drawn rings would hide the rim.
    // The shading needs time to reach its final strength before the pixels are read.
    harness.advance(0.5);
    // Sector 2 runs from 80 to 120 degrees, so 88 at 40 is the selected cell itself and 100 at
    // 350.4 is the outermost ring of the same sector. The point at 280 degrees is in sector 7,
    // which the selection does not shade. Red serves as the measure of brightness: the lower, the
    // darker.
    const Color current = harness.pixelAt(pointAt(88, 40));
    const Color shaded = harness.pixelAt(pointAt(100, 350.4F));
    const Color beyond = harness.pixelAt(pointAt(100, 352));
    const Color plain = harness.pixelAt(pointAt(280, 350.4F));
    EXPECT_LT(shaded.r, plain.r - 10) << "the rim is the outermost ring's";
    EXPECT_LT(current.r, shaded.r - 20) << "the current cell is darker";
    EXPECT_GT(beyond.r, shaded.r + 10);
}

TEST_F(PaperRing, TheHubRepeatsTheSelectedCellInTheColourOfItsRole) {
    const std::vector<Cell> open = openCells();
    // The search result is used without a check, so the puzzle must hold at least one given.
    const Cell given = *std::ranges::find_if(
        AllCells, [this](Cell cell) { return item(cell).getSudokuItemType() == SudokuItemType::Given; });
    board->selectItem(given);
    EXPECT_EQ(ring().getHubNumber().getText(), std::to_string(item(given).getNumber()));
    EXPECT_EQ(ring().getHubNumber().getTextColor(), ColorMgrPaper::Given);

    // The remainder plus one always yields another digit than the given's: 4 becomes 5 and 9
    // becomes 1. The hub therefore has to change when the selection moves on.
    enter(open[0], {KeyCode::Number + item(given).getNumber() % 9 + 1});
    enter(open[1], {KeyCode::Note + 2, KeyCode::Note + 7});
    // The second cell holds notes only, so the number shown for the cell before it must have gone.
    EXPECT_EQ(ring().getHubNumber().getText(), "");
    EXPECT_EQ(ring().getHubNote(2).getText(), "2");
    EXPECT_EQ(ring().getHubNote(7).getText(), "7");
    EXPECT_EQ(ring().getHubNote(3).getText(), "");
    board->cancelSelect();
    EXPECT_EQ(ring().getHubNote(2).getText(), "");
}

// Marks and regions that come with each puzzle.

TEST_F(PaperVariant, EachOfTwinGridsIsOutlinedInItsOwnColourWhileItsCellIsSelected) {
    makeGame(SudokuType::Multi2).highlightArea(true);
    const auto& twins = as<SudokuMultiLayerPaper>();
    const BoardLayout& layout = board->layout();
    // A cell has one address for each grid it belongs to, so the count tells shared cells from
    // single ones. The first match is used without a check, so the layout must have a cell of the
    // wanted kind.
    const auto inGrids = [&layout](std::size_t grids) {
        return *std::ranges::find_if(layout.cells(),
                                     [&](Cell cell) { return layout.addressesOf(cell).size() == grids; });
    };
    struct Case {
        Cell selected;
        std::array<bool, 2> lit;
    };
    // The first cell with a single address belongs to grid 0, hence the expectation that only the
    // first frame is lit.
    for (const auto& [selected, lit] : {Case{inGrids(2), {true, true}}, Case{inGrids(1), {true, false}}}) {
        board->selectItem(selected);
        harness.advance(0.5);
        for (const int grid : {0, 1}) {
            const Node& frame = *twins.getGridFrame(grid);
            // A frame keeps its colour while it is hidden; only its opacity follows the selection.
            EXPECT_EQ(frame.getColor(), ColorMgrModern::getColorByIndex(grid)) << grid;
            EXPECT_EQ(frame.getOpacity(), lit[grid] ? 255 : 0) << grid;
        }
    }
    // If both grids had the same colour, the comparisons above could not tell a swapped pair of
    // frames.
    EXPECT_NE(ColorMgrModern::getColorByIndex(0), ColorMgrModern::getColorByIndex(1));
    EXPECT_EQ(twins.getGridFrame(2), nullptr);
}

TEST_F(PaperVariant, AReusedParityBoardMarksOnlyTheNewPuzzlesCells) {
    for (const SudokuType type : {SudokuType::Odd, SudokuType::Even, SudokuType::OddEven}) {
        SCOPED_TRACE(static_cast<int>(type));
        makeGame(type);
        // Only the class that fits the current type passes its cast, and the others yield null and
        // are skipped. One helper can thus serve all three types.
        const auto bars = [this] {
            std::set<Cell> cells;
            const auto collect = [&](const auto* marked) {
                if (marked)
                    for (const auto& [cell, bar] : marked->getBars())
                        cells.insert(cell);
            };
            collect(dynamic_cast<SudokuOddLayerPaper*>(board));
            collect(dynamic_cast<SudokuEvenLayerPaper*>(board));
            collect(dynamic_cast<SudokuOddEvenLayerPaper*>(board));
            return cells;
        };
        // More than one bar must stand here, or the check for a single bar after the next puzzle
        // could not show that old bars are cleared.
        EXPECT_GT(bars().size(), 1U);

        std::vector<int> marks(CellCount);
        // Only the first cell is marked, and the mark 1 has to be valid for odd, even and mixed
        // boards alike.
        marks[0] = 1;
        ASSERT_TRUE(board->setSudokuData(puzzle.puzzle, puzzle.answer, packValues<std::int32_t>(marks)));
        EXPECT_EQ(bars(), (std::set{Cell{0, 0}}));

        // A refused puzzle leaves the marks as they are.
        marks.pop_back();
        EXPECT_FALSE(board->setSudokuData(puzzle.puzzle, puzzle.answer, packValues<std::int32_t>(marks)));
        EXPECT_EQ(bars(), (std::set{Cell{0, 0}}));
    }
}

TEST_F(PaperVariant, AJigsawIsOutlinedOnlyOnceItsPiecesAreKnownAndFollowsEachPuzzle) {
    makeBoard(SudokuType::Jigsaw);
    auto& jigsaw = as<SudokuJigsawLayerPaper>();
    // The board has no puzzle yet, and without pieces there is nothing to frame.
    EXPECT_TRUE(jigsaw.getRegionFrames().empty());

    // Pieces of whole columns, then of whole rows: the edge between (3, 4) and (3, 5) is inked only in the second.
    std::vector<int> columns;
    std::vector<int> rows;
    for (const Cell cell : AllCells) {
        // Pieces are numbered from 1. Cell (3, 5) is in piece 4 when the pieces are columns and in
        // piece 6 when they are rows.
        columns.push_back(cell.x + 1);
        rows.push_back(cell.y + 1);
    }
    makeStandard();
    const PuzzleData lines = puzzle;
    makeBoard(SudokuType::Jigsaw);
    // Half a cell's width along from the cell's corner is the middle of the side it shares with
    // (3, 4). Image rows count from the top while positions count from the bottom, hence the flip:
    // in an image 700 high, y = 0 is row 699. The red channel is returned, so ink gives a low
    // value.
    const auto edgeShade = [this] {
        harness.advance(0.5);
        const Image image = capture(*board);
        const Vec2 edge = item({3, 5}).getPosition() + Vec2{38.5F, 0};
        return image.at(static_cast<int>(edge.x), image.height() - 1 - static_cast<int>(edge.y)).r;
    };
    const int beforePieces = edgeShade();
    ASSERT_TRUE(board->setSudokuData(lines.puzzle, lines.answer, packValues<std::int32_t>(columns)));
    EXPECT_EQ(as<SudokuJigsawLayerPaper>().getRegionFrames().size(), 9U);
    // Both cells are in piece 4 here, so the line must look exactly as it did before any pieces
    // were known.
    EXPECT_EQ(edgeShade(), beforePieces) << "a pencil line between the cells of a piece";
    ASSERT_TRUE(board->setSudokuData(lines.puzzle, lines.answer, packValues<std::int32_t>(rows)));
    EXPECT_LT(edgeShade(), beforePieces - 80) << "an inked edge of a piece";

    board->highlightArea(true);
    board->selectItem({3, 5});
    harness.advance(0.5);
    // Frame i belongs to piece i + 1, and (3, 5) is in piece 6 of the rows.
    EXPECT_EQ(as<SudokuJigsawLayerPaper>().getRegionFrames()[5]->getColor(), colors::Red);
    EXPECT_EQ(as<SudokuJigsawLayerPaper>().getRegionFrames()[4]->getColor(), colors::Black);
}

TEST_F(PaperVariant, TheKnightFramesAreThereWhenTheBoardReportsItIsBuilt) {
    // The board is put together by hand because the test needs its own callback for the moment the
    // layers are complete.
    board = createPaperBoard(SudokuType::AntiKnight);
    harness.scene().addChild(board);
    // A start of -1 tells a callback that never ran from one that found no visible frame.
    int shownInCallback = -1;
    board->createLayerLaszy([&](Node*) {
        board->selectItem({0, 0});
        const auto& frames = as<SudokuAntiKnightLayerPaper>().getKnightFrames();
        // Missing frames are allowed for here, so a callback that comes too early fails the count
        // below instead of crashing on a null pointer.
        shownInCallback = static_cast<int>(
            std::ranges::count_if(frames, [](const Node* frame) { return frame && frame->isVisible(); }));
    });
    EXPECT_TRUE(harness.runUntil([this] { return board->isSudokuLayerCreateCompleted(); }));
    EXPECT_EQ(shownInCallback, 2) << "a corner has two knight's moves";

    board->selectItem({4, 4});
    const auto& frames = as<SudokuAntiKnightLayerPaper>().getKnightFrames();
    EXPECT_EQ(std::ranges::count_if(frames, &Node::isVisible), 8);
    // The first frame stands for the move one to the left and two up: from (4, 4) that is (3, 6).
    // The added offset moves it from the cell's corner to its middle.
    EXPECT_EQ(frames[0]->getPosition(), (item({3, 6}).getPosition() + Vec2{38.5F, 40}));
    board->cancelSelect();
    EXPECT_EQ(std::ranges::count_if(frames, &Node::isVisible), 0);
}

TEST_F(PaperVariant, ACagesLineGivesWayToItsTotalWhichTurnsRedWhenExceeded) {
    std::vector<int> cages;
    // Three neighbours in a row make one cage: indices 0 to 2 give cage 1, 3 to 5 give cage 2, and
    // 78 to 80 give cage 27.
    for (const Cell cell : AllCells)
        cages.push_back(cell.index() / BoxSize + 1);
    makeStandard();
    ASSERT_TRUE(makeBoard(SudokuType::Killer).setSudokuData(puzzle.puzzle, puzzle.answer, packValues<int>(cages)));
    auto& killer = as<SudokuKillerLayerPaper>();
    ASSERT_EQ(killer.getCageTotals().size(), 27U);
    const Label& total = *killer.getCageTotals()[0];
    EXPECT_EQ(total.getText(), std::to_string(patternDigit({0, 0}) + patternDigit({1, 0}) + patternDigit({2, 0})));

    // No dash of the cage's outline crosses its total.
    const auto totalArea = [&] {
        // Collects the pixels under the total's box. Hiding the cage's frame must leave them
        // unchanged, because a dash running through the box would vanish with it. The total itself
        // is in both captures and so cancels out.
        harness.advance(0.5);
        const Image image = capture(*board);
        const Rect box = total.getBoundingBox();
        std::vector<Color> pixels;
        for (int x = static_cast<int>(box.minX()); x < box.maxX(); ++x)
            for (int y = static_cast<int>(box.minY()); y < box.maxY(); ++y)
                pixels.push_back(image.at(x, image.height() - 1 - y));
        return pixels;
    };
    const std::vector<Color> withLine = totalArea();
    killer.getCageFrames()[0]->setVisible(false);
    EXPECT_EQ(totalArea(), withLine);
    killer.getCageFrames()[0]->setVisible(true);

    // The cage of 1, 2 and 3.
    enter({0, 0}, {KeyCode::Number + 5});
    EXPECT_EQ(total.getTextColor(), colors::Black);
    enter({1, 0}, {KeyCode::Number + 2});
    EXPECT_EQ(total.getTextColor(), ColorMgrPaper::Error);
    board->undo();
    EXPECT_EQ(total.getTextColor(), colors::Black);

    board->highlightArea(true);
    board->selectItem({1, 0});
    harness.advance(0.5);
    EXPECT_EQ(killer.getCageFrames()[0]->getColor(), colors::Red);
    EXPECT_NE(killer.getCageFrames()[1]->getColor(), colors::Red);
}

} // namespace
} // namespace tilvaro::test
