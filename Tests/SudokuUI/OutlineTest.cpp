/*
 * Checks the outline of a set of cells as loops of corners: gaps closed, pieces kept apart, holes
 * traced on their own.
 */
#include "SudokuUI/Outline.h"

#include <gtest/gtest.h>

namespace tilvaro {
namespace {

using namespace engine;

/// Cells of 8 points on a grid of 10.
std::vector<Loop> trace(std::vector<Cell> cells) {
    return traceOutline(cells, [](Cell cell) { return Rect{10 * cell.x + 1, 10 * cell.y + 1, 8, 8}; });
}

TEST(Outline, BridgesTheGapsBetweenCellsAndFollowsInnerCorners) {
    // Cell 0,0 comes twice, which must not show in the loop.
    EXPECT_EQ(trace({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 0}}),
              (std::vector<Loop>{{{29, 1}, {29, 9}, {9, 9}, {9, 19}, {1, 19}, {1, 1}}}));
    EXPECT_TRUE(trace({}).empty());
}

TEST(Outline, HasALoopForEachPieceAndEachHole) {
    EXPECT_EQ(trace({{0, 0}, {1, 1}}).size(), 2);
    // The hole includes the gaps around the middle cell, so it spans 9 to 21, and it runs the
    // opposite way round to an outer loop.
    const std::vector<Loop> ring = trace({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}});
    ASSERT_EQ(ring.size(), 2);
    EXPECT_EQ(ring[1], (Loop{{9, 21}, {21, 21}, {21, 9}, {9, 9}}));
}

} // namespace
} // namespace tilvaro
