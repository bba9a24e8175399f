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

TEST(RingGeometry, AStraightWayCrossesTheCellsThatItsPointsLieIn) {
    const RingGeometry disc{33, 38};
    struct Case {
        engine::Vec2 from;
        engine::Vec2 to;
    };
    for (const auto& [from, to] : {Case{disc.middleOf({0, 8}), disc.middleOf({4, 8})},
                                   {disc.pointAt(10, 356), disc.pointAt(170, 356)},
                                   {disc.pointAt(300, 500), disc.pointAt(100, 200)},
                                   {disc.middleOf({2, 3}), disc.middleOf({2, 3})}}) {
        std::vector<Cell> sampled;
        constexpr int Samples = 100'000;
        for (int i = 0; i <= Samples; ++i) {
            const Cell cell = disc.cellAt(from + (to - from) * (static_cast<float>(i) / Samples));
            if (cell != NoCell && (sampled.empty() || sampled.back() != cell))
                sampled.push_back(cell);
        }
        EXPECT_EQ(disc.cellsAlong(from, to), sampled) << from.x << ", " << from.y << " to " << to.x << ", " << to.y;
    }
}

} // namespace
} // namespace tilvaro::test
