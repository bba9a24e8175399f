/*
 * Checks how points on a round board map to its cells, where x counts sectors by bearing and y
 * counts rings from the hub outwards. The first two tests need no drawing: points made from a
 * bearing and a distance must lead back to their cell, and a line must cross the cells that dense
 * sampling finds. The last test draws the disc and reads cell numbers back from pixels, which
 * holds the shader to the same answers as the geometry.
 */
#include "SudokuUI/SudokuRing/RingGeometry.h"

#include "Engine/Rendering/Sprite.h"
#include "SudokuUI/SudokuRing/RingShading.h"
#include "Tests/Support/Engine/Harness.h"

#include <gtest/gtest.h>

#include <array>

namespace tilvaro::test {
namespace {

using namespace engine;

/// The three looks' discs.
constexpr std::array Discs{RingGeometry{33, 38}, RingGeometry{27, 36}, RingGeometry{40, 30}};

TEST(RingGeometry, FindsTheCellUnderAPointOnEveryLooksDisc) {
    for (const RingGeometry disc : Discs) {
        const float rim = disc.radius();
        struct Case {
            float bearing;
            float distance;
            Cell cell;
        };
        // With 40 degrees to a sector, bearing 90 lies in sector 2 and 359.9 in sector 8. One and
        // a half ring widths beyond the hub is ring 1. The rim itself is already outside.
        for (const auto& [bearing, distance, cell] : {Case{0, 0, NoCell},
                                                      {90, disc.hubRadius() - 0.1F, NoCell},
                                                      {90, disc.hubRadius() + 0.1F, {2, 0}},
                                                      {45, disc.hubRadius() + disc.ringWidth() * 1.5F, {1, 1}},
                                                      {359.9F, rim - 0.01F, {8, 8}},
                                                      {180, rim, NoCell},
                                                      {180, rim + 5, NoCell}}) {
            EXPECT_EQ(disc.cellAt(disc.pointAt(bearing, distance)), cell)
                << disc.hubRadius() << "/" << disc.ringWidth() << ": " << bearing << " degrees, " << distance;
            // The hub belongs to the disc although it has no cell.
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
    // Ring 8 of this disc runs from 337 to 375. The second line starts and ends in it at 356 and
    // passes the centre at 356 * cos 80 = 62, in ring 0. The third starts outside the disc, and
    // the last has no length, so it stays in one cell.
    for (const auto& [from, to] : {Case{disc.middleOf({0, 8}), disc.middleOf({4, 8})},
                                   {disc.pointAt(10, 356), disc.pointAt(170, 356)},
                                   {disc.pointAt(300, 500), disc.pointAt(100, 200)},
                                   {disc.middleOf({2, 3}), disc.middleOf({2, 3})}}) {
        std::vector<Cell> sampled;
        constexpr int Samples = 100'000;
        for (int i = 0; i <= Samples; ++i) {
            const Cell cell = disc.cellAt(from + (to - from) * (static_cast<float>(i) / Samples));
            // Consecutive samples in one cell count once, and points without a cell are skipped.
            if (cell != NoCell && (sampled.empty() || sampled.back() != cell))
                sampled.push_back(cell);
        }
        EXPECT_EQ(disc.cellsAlong(from, to), sampled) << from.x << ", " << from.y << " to " << to.x << ", " << to.y;
    }
}

TEST(RingShading, PutsEachTexelInTheCellThatTheGeometryFindsThere) {
    // Paints each texel with the number of its cell, counted from 1.
    constexpr std::string_view CellNumbers = R"(
void main() {
    fragColor = vec4(float(ringCell(ringPlace(ringOffset(v_texCoord))) + 1) / 255.0, 0.0, 0.0, 1.0);
})";
    engine::test::Harness harness;
    for (const RingGeometry disc : Discs) {
        auto* picture = harness.scene().add<Sprite>(make<Texture>(Image(1, 1, colors::White)));
        picture->setContentSize(disc.discSize());
        picture->setPosition(stage().getVisibleSize().center());
        shadeRingDisc(*picture, disc, CellNumbers);
        // Disc points count from the corner of its box, while the sprite is placed by its middle.
        const Vec2 corner = picture->getPosition() - disc.center();
        const auto numberAt = [&](float bearing, float distance) {
            return static_cast<int>(harness.pixelAt(corner + disc.pointAt(bearing, distance)).r);
        };

        for (const Cell cell : AllCells) {
            // Cell 8,8 must read 81. The samples stay a tenth of a cell off its borders, which is
            // 4 degrees sideways and at least 3 points outwards.
            const float inner = disc.hubRadius() + disc.ringWidth() * static_cast<float>(cell.y);
            // Inside the cell, near its corners and in its middle.
            for (const auto& [along, out] :
                 {std::pair{0.5F, 0.5F}, {0.1F, 0.1F}, {0.9F, 0.1F}, {0.1F, 0.9F}, {0.9F, 0.9F}})
                EXPECT_EQ(numberAt(RingGeometry::SectorAngle * (static_cast<float>(cell.x) + along),
                                   inner + disc.ringWidth() * out),
                          1 + cell.x + GridSize * cell.y)
                    << disc.hubRadius() << "/" << disc.ringWidth() << ": " << cell.x << ", " << cell.y;
        }
        // Cells are numbered from 1, so 0 means no cell.
        EXPECT_EQ(numberAt(0, 0), 0) << "the hub";
        EXPECT_EQ(numberAt(200, disc.hubRadius() - 2), 0);
        picture->removeFromParent();
    }
}

} // namespace
} // namespace tilvaro::test
