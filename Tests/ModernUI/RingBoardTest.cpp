/*
 * Plays with the ring-shaped board by touch and checks which cells get selected, framed or shaded.
 * Points are given as a bearing and a distance on the disc and turned into screen positions, so
 * the tests speak in sectors and rings. Selection is read from the board, while frames and shades
 * are read from pixels or from the set of lit cells.
 */
#include "Core/Looks/ColorMgrModern.h"
#include "Engine/Widgets/Widget.h"
#include "ModernUI/SudokuUI/SudokuRing/SudokuRingItemModern.h"
#include "Tests/Support/Game/BoardTest.h"

namespace tilvaro::test {
namespace {

using namespace engine;

class RingBoard : public BoardTest {
protected:
    RingBoard() { makeGame(SudokuType::Ring); }

    /// On the screen, for a bearing and a distance on the disc.
    Vec2 pointAt(float bearing, float distance) const {
        // The cells' common parent provides the coordinate system of the disc, so the result stays
        // right wherever the board is placed.
        return item({}).getParent()->convertToWorldSpace(ModernRing.pointAt(bearing, distance));
    }
};

TEST_F(RingBoard, ATapSelectsTheSectorAndTheRingUnderIt) {
    EXPECT_TRUE(board->isSudokuLayerCreateCompleted());
    struct Case {
        float bearing;
        float distance;
        Cell cell;
    };
    // Nine sectors of 40 degrees each: bearing 90 falls in sector 2, 39.5 in 0 and 40.5 in 1. The
    // ring comes second, with a border between 70 and 72. The hub at 30 and anything past the rim
    // at 376 select nothing.
    for (const auto& [bearing, distance, cell] : {Case{1, 40, {0, 0}},
                                                  {90, 40, {2, 0}},
                                                  {90, 30, NoCell},
                                                  {39.5, 70, {0, 0}},
                                                  {40.5, 72, {1, 1}},
                                                  {359.5, 374.5, {8, 8}},
                                                  {45, 376, NoCell}}) {
        harness.tap(pointAt(bearing, distance));
        EXPECT_EQ(board->getSelectedCell(), cell) << bearing << " degrees, " << distance;
    }
}

TEST_F(RingBoard, ATouchBeyondTheRimReachesTheButtonsThere) {
    int clicks = 0;
    for (const float bearing : {0.F, 180.F}) {
        auto* button = make<Panel>();
        button->setContentSize({20, 20});
        button->setPosition(pointAt(bearing, 400) - Vec2{10, 10});
        button->setTouchEnabled(true);
        button->setClickCallback([&clicks](Node*) { ++clicks; });
        // The button goes behind the board, so it gets the tap only if the board lets go of
        // touches beyond its rim.
        harness.scene().addChild(button, -1);

        board->selectItem({4, 4});
        harness.tap(button);
        EXPECT_EQ(board->getSelectedCell() != NoCell, bearing == 180) << "only the keys below keep the selection";
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(RingBoard, TheCurrentCellIsFramedAndADragShadesTheCellsItCrosses) {
    const Vec2 frame = pointAt(10, 339);
    const std::array crossed{pointAt(10, 356), pointAt(50, 356)};
    // Taken before the press, as the untouched colour to compare with later.
    const Color plain = harness.pixelAt(crossed[0]);

    harness.press(crossed[0]);
    // Read while the finger is still down, because the drag that follows drops the selection and
    // its frame.
    EXPECT_EQ(harness.pixelAt(frame), ColorMgrModern::Input);
    harness.moveTo(crossed[1]);
    harness.release();
    EXPECT_EQ(board->getSelectedCell(), NoCell);
    for (const Vec2 point : crossed)
        EXPECT_NE(harness.pixelAt(point), plain);
    EXPECT_EQ(harness.pixelAt(pointAt(90, 356)), plain);
}

TEST_F(RingBoard, ADragShadesTheSameCellsHoweverFewPointsOfItsWayArrive) {
    // A chord, which dips into the inner rings on its way.
    harness.drag(pointAt(10, 356), pointAt(170, 356), 200);
    const Region slow = litCells();
    // Along the outer ring, bearings 10 to 170 would touch just 5 sectors. More than 8 cells prove
    // that the way ran straight across: its middle is 356 * cos 80°, about 62, from the centre,
    // which is the innermost ring.
    EXPECT_GT(slow.size(), 8U);
    for (const int steps : {1, 2, 5, 200}) {
        // A tap on the hub clears the shading, so cells of the round before cannot fill gaps in
        // this one.
        harness.tap(pointAt(0, 0));
        harness.drag(pointAt(10, 356), pointAt(170, 356), steps);
        EXPECT_EQ(litCells(), slow) << steps << " steps";
    }
}

} // namespace
} // namespace tilvaro::test
