/*
 * Pins how a digit's segments share one byte with a flag: bits 0 to 6 are the segments, and bit 7
 * says that they form a whole digit. Restoring a lost segment does not bring bit 7 back.
 */
#include "Rules/LEDNumber.h"

#include <gmock/gmock.h>

#include <bit>

namespace tilvaro {
namespace {

using testing::ElementsAre;

TEST(LEDNumber, ListsTheDigitsThatContainItsSegments) {
    LEDNumber number;
    EXPECT_EQ(number.getProbableNumber().size(), 9);
    number.setDstNumber(1);
    EXPECT_EQ(number.getNumberBit(), 0xE0);
    // A digit fits when it lights at least the segments already lit. A 1 lights bits 5 and 6, and
    // 5 is left out because its 0xCF lacks bit 5.
    EXPECT_THAT(number.getProbableNumber(), ElementsAre(1, 3, 4, 7, 8, 9));
    EXPECT_THAT(LEDNumber::fromBits(0x10).getProbableNumber(), ElementsAre(2, 6, 8));
}

TEST(LEDNumber, IsADigitOnlyWhileBitSevenSaysSo) {
    EXPECT_EQ(LEDNumber::fromBits(0xE0).getDstNumber(), 1);
    EXPECT_EQ(LEDNumber::fromBits(0x60).getDstNumber(), -1);

    LEDNumber five = LEDNumber::fromBits(0xCF);
    five.setDstNumber(10);
    EXPECT_FALSE(five.isValid());
    EXPECT_EQ(five.getNumberBit(), 0xCF);
}

TEST(LEDNumber, LosesAndRegainsSegments) {
    LEDNumber one = LEDNumber::fromBits(0xE0);
    EXPECT_FALSE(one.removeOneBit(7));
    EXPECT_TRUE(one.isValid());
    // Segment 3 is dark in a 1, so nothing is removed, yet the attempt still ends its being a
    // digit.
    EXPECT_FALSE(one.removeOneBit(3));
    EXPECT_FALSE(one.isValid());
    EXPECT_EQ(one.removeOneBit(), 5);
    one.restoreOneBit(5);
    EXPECT_EQ(one.getNumberBit(), 0x60);

    LEDNumber eight = LEDNumber::fromBits(0xFF);
    // The first removal clears bit 7 together with a segment, so the count of set bits goes from 8
    // to 6.
    for (int lit = LEDNumber::SegmentCount - 1; lit >= 0; --lit) {
        EXPECT_TRUE(eight.removeRandomBit());
        EXPECT_EQ(std::popcount(eight.getNumberBit()), lit);
    }
    EXPECT_FALSE(eight.removeRandomBit());
    EXPECT_EQ(eight.removeOneBit(), -1);
}

} // namespace
} // namespace tilvaro
