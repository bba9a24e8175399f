/*
 * Pins down the text formatting, colour conversion and plane geometry helpers of CommonFunc with
 * small worked examples. The helpers are called as static functions and the tests share only the
 * IsAt matcher, so they can run in any order. Left of a path that runs along positive x is
 * positive y, which fixes the sign of the offsets. Texts must match exactly, while computed points
 * and angles are compared with a tolerance.
 */
#include "Core/Common/CommonFunc.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using engine::Color;
using engine::Vec2;
using testing::ElementsAre;
using F = CommonFunc;

// Compares by distance because float results are rarely exact; a point less than a thousandth away
// passes. The listener adds the actual point to the message of a failed check.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return arg.distance(Vec2{x, y}) < 1e-3;
}

// Only the first # is replaced. When the pattern does not occur, the result is empty and not the
// unchanged text, so a caller cannot use it unchecked.
TEST(Formatting, ReplacesTheFirstPatternOrGivesNothing) {
    EXPECT_EQ(F::replaceString("a#b#", "#", "1"), "a1b#");
    EXPECT_EQ(F::replaceString("ab", "#", "1"), "");
}

TEST(Formatting, TimesAndScores) {
    EXPECT_EQ(F::formatTime(3661), "01:01:01");
    EXPECT_EQ(F::formatTime(360'000), "100:00:00");
    for (const auto& [score, text] : std::map<std::int64_t, std::string>{{0, "0"},
                                                                         {123'456, "123,456"},
                                                                         {1'234'567, "1,234,567"},
                                                                         {-123'456, "-123,456"},
                                                                         {1'500'000'000, "999,999,999"}}) {
        // formatScore needs a variable because it may change the number it is given: 1500000000 is
        // shown as 999,999,999, and the variable itself must come down to that as well.
        std::int64_t value = score;
        EXPECT_EQ(F::formatScore(value), text);
        EXPECT_LE(value, 999'999'999);
    }
}

TEST(Formatting, Md5MatchesTheStandardsExamples) {
    EXPECT_EQ(F::md5String(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(F::md5String("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              "d174ab98d277d9f5a5611c2c9f419d9f");
}

TEST(Hsv, EverySectorConvertsThereAndBack) {
    // A hue below zero wraps round the circle: -120 is 240, which is pure blue.
    EXPECT_EQ(F::hsv_to_rgb({-120, 1, 1}), Color(0, 0, 255));
    EXPECT_EQ(F::rgb_to_hsv({255, 0, 255}).hue, 300);
    // The values start in ascending order, so next_permutation goes through all six orders before
    // it reports the end. Each order of the channels by size lies in another sixth of the colour
    // circle. Rounding may cost one step per channel.
    std::array channels{30, 90, 200};
    do {
        const Color back = F::hsv_to_rgb(F::rgb_to_hsv({channels[0], channels[1], channels[2]}));
        EXPECT_NEAR(back.r, channels[0], 1);
        EXPECT_NEAR(back.g, channels[1], 1);
        EXPECT_NEAR(back.b, channels[2], 1);
    } while (std::ranges::next_permutation(channels).found);
}

TEST(Lines, DirectionsRunFromAboveZeroTo360) {
    // Angles lie above 0 and go up to 360, so the positive x axis gives 360 and not 0. Two equal
    // points have no direction and give 270.
    for (const auto& [to, angle] : {std::pair<Vec2, float>{{1, 0}, 360},
                                    {{1, 1}, 45},
                                    {{0, 1}, 90},
                                    {{-1, 0}, 180},
                                    {{-1, -1}, 225},
                                    {{0, -1}, 270},
                                    {{0, 0}, 270},
                                    {{1, -1}, 315}}) {
        EXPECT_NEAR(F::getAngleOfPoints({}, to), angle, 1e-3);
    }
    // The middle argument is the vertex. Seen from the origin, (-1, 0) and (2, 0) are opposite,
    // which is 180 degrees; the different lengths of the arms do not matter.
    EXPECT_FLOAT_EQ(F::getAngleOfLineSegment({-1, 0}, {}, {2, 0}), 180);
    EXPECT_FLOAT_EQ(F::getAngleOfLineSegment({1, 1}, {}, {2, 0}), 45);
    EXPECT_FLOAT_EQ(F::getAngleOfLines({1, 1, 0}, {-1, 0, 5}).first, 45);
    EXPECT_FLOAT_EQ(F::getLineAngleX(F::getLine({}, {1, -1})), -45);
}

TEST(Lines, ParallelsPerpendicularsAndCrossings) {
    // The vector between the points is (3, 4), of length 5, so steps of 5 give whole coordinates.
    // From the second point, 5 to the left is (-4, 3) and ends at (0, 8), 5 to the right ends at
    // (8, 2), and 5 straight on at (7, 9).
    const Vec2 from{1, 1};
    const Vec2 to{4, 5};
    const F::Line line = F::getLine(from, to);
    const F::Line left = F::getSingleLine(from, to, 5, F::Side::Left);
    EXPECT_THAT(F::getIntersectionPoint(left, F::getVerticalLine(line, to)).value(), IsAt(0, 8));
    // Parallel lines never cross, so the result holds no point.
    EXPECT_FALSE(F::getIntersectionPoint(left, line));
    EXPECT_FLOAT_EQ(F::getPoint2LineDistance({0, 8}, line), 5);
    EXPECT_THAT(F::getSinglePoint(from, to, 5, to, F::Side::Right), IsAt(8, 2));
    EXPECT_THAT(F::getPoints2LineInDistance(F::getLine(to, from), 5, to), testing::Pair(IsAt(8, 2), IsAt(0, 8)));
    EXPECT_THAT(F::getExtensioncord(from, to, 5), IsAt(7, 9));
}

TEST(Polylines, CurvesAreCutToWholeNumbers) {
    EXPECT_THAT(F::BezierPoint({{0, 0}, {1, 1}}, 0.5), IsAt(0, 0));
    // At 0.5 the inner control points weigh 3/8 each and the outer ones 1/8, so y is 3.75 + 3.75 =
    // 7.5. It is cut to 7, not rounded to 8.
    EXPECT_THAT(F::BezierPoint({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 0.5), IsAt(5, 7));

    const F::Polyline rounded = F::poly2RoundCorner(F::Polyline{{0, 0}, {100, 0}, {100, 100}}, 20);
    // The start, 11 points for the corner and the end make 13. The bend runs from 20 before the
    // corner to 20 after it. Its middle has x = 80/4 + 100/2 + 100/4 = 95, a quadratic curve with
    // the corner as its control point.
    ASSERT_EQ(rounded.size(), 13U);
    EXPECT_THAT((std::array{rounded[1], rounded[6], rounded[11]}),
                ElementsAre(IsAt(80, 0), IsAt(95, 5), IsAt(100, 20)));
    EXPECT_TRUE(F::poly2RoundCorner(F::Polyline{{0, 0}, {1, 0}}, 20).empty());
}

TEST(Polylines, SamplesFollowThePathWithoutGaps) {
    EXPECT_THAT(F::poly2Points(F::Polyline{{0, 0}, {0, 0.75}, {0, 0}}),
                ElementsAre(IsAt(0, 0), IsAt(0, 0.375), IsAt(0, 0.75)));

    // A turn to the left, then one to the right.
    const F::Polyline samples = F::poly2Points2(F::Polyline{{0, 0}, {50, 0}, {50, 50}, {100, 50}}, 10);
    float length = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        EXPECT_LT(samples[i].distance(samples[i - 1]), 0.52);
        length += samples[i].distance(samples[i - 1]);
    }
    // The path is 150 long. Each of its two corners loses 18 on both sides and gains a quarter
    // circle of radius 18, so 150 - 72 + 56.55 is about 134.55. The tolerance covers the chords,
    // which are slightly shorter than the arc.
    EXPECT_NEAR(length, 150 - 4 * 18 + std::numbers::pi * 18, 0.1);
}

TEST(Polylines, AnOffsetPathKeepsItsCornersAndItsStraightStretches) {
    // The corner moves to where the shifted stretches y = 2 and x = 8 cross, at (8, 2). The point
    // in the middle of the straight stretch is kept and not merged away.
    EXPECT_THAT(F::movePolygon2Distance(F::Polyline{{0, 0}, {5, 0}, {10, 0}, {10, 10}}, 2, F::Side::Left),
                ElementsAre(IsAt(0, 2), IsAt(5, 2), IsAt(8, 2), IsAt(8, 10)));
}

} // namespace
} // namespace tilvaro
