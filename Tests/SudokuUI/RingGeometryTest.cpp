#include "SudokuUI/SudokuRing/RingGeometry.h"

#include <gtest/gtest.h>

namespace tilvaro::test {
namespace {

TEST(RingGeometry, FindsTheCellUnderAPointOnEveryLooksDisc) {
    for (const RingGeometry disc : {RingGeometry{33, 38}, RingGeometry{27, 36}, RingGeometry{40, 30}}) {
        const float rim = disc.radius();
        struct Case {
            float bearing;
            float distance;
            Cell cell;
        };
        for (const auto& [bearing, distance, cell] : {Case{0, 0, NoCell},
                                                      {90, disc.hubRadius() - 0.1F, NoCell},
                                                      {90, disc.hubRadius() + 0.1F, {2, 0}},
                                                      {45, disc.hubRadius() + disc.ringWidth() * 1.5F, {1, 1}},
                                                      {359.9F, rim - 0.01F, {8, 8}},
                                                      {180, rim, NoCell},
                                                      {180, rim + 5, NoCell}}) {
            EXPECT_EQ(disc.cellAt(disc.pointAt(bearing, distance)), cell)
                << disc.hubRadius() << "/" << disc.ringWidth() << ": " << bearing << " degrees, " << distance;
            EXPECT_EQ(disc.contains(disc.pointAt(bearing, distance)), distance < rim);
        }
        for (const Cell cell : AllCells)
            EXPECT_EQ(disc.cellAt(disc.middleOf(cell)), cell);
    }
}

} // namespace
} // namespace tilvaro::test
