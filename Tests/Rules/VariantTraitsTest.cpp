/*
 * Pins the table of facts about each variant: how many times a digit occurs on the full board,
 * which kind of cells it has, and where it is offered. The lookup gives an empty result for a type
 * without an entry, so callers must test it before reading a field.
 */
#include "Rules/VariantTraits.h"

#include <gtest/gtest.h>

namespace tilvaro {
namespace {

using enum SudokuType;

// The count is the board's cells divided by nine: Multi2 would hold 18 of each digit, but its two
// grids share four boxes, which leaves 14.
TEST(VariantTraits, CountEachDigitAsOftenAsTheBoardHoldsIt) {
    struct Case {
        SudokuType type;
        int count;
    };
    // Grids that share boxes share those digits; the 8x8 board leaves its counts to the player.
    for (const auto& [type, count] : {Case{Standard, 9},
                                      {Multi2, 14},
                                      {Multi2Layout1, 17},
                                      {Multi2Layout4, 12},
                                      {WindMill, 12},
                                      {Multi3, 19},
                                      {Multi4, 28},
                                      {Multi5, 41},
                                      {Sudoku8, 0},
                                      {Training, 9}}) {
        // An assertion that ends the test is needed here, because the next line reads through the
        // result.
        ASSERT_TRUE(traitsOf(type)) << static_cast<int>(type);
        EXPECT_EQ(traitsOf(type)->digitCount, count) << static_cast<int>(type);
    }
}

TEST(VariantTraits, TellTheCellsTheKeypadAndTheCalculatorOfEachType) {
    EXPECT_EQ(traitsOf(LED)->cells, CellKind::LED);
    EXPECT_EQ(traitsOf(Ring)->cells, CellKind::Ring);
    EXPECT_EQ(traitsOf(Killer)->cells, CellKind::Plain);
    // Being playable and having the calculator are separate: this type has only the second, and
    // Killer lacks it.
    EXPECT_FALSE(traitsOf(Multi3Layout2)->playable);
    EXPECT_TRUE(traitsOf(Multi3Layout2)->calculator);
    EXPECT_FALSE(traitsOf(Killer)->calculator);
    EXPECT_FALSE(traitsOf(Unknown));
    EXPECT_FALSE(traitsOf(SudokuType{32}));
}

TEST(VariantTraits, TheClassicLookOffersNoEightByEightBoard) {
    for (const Look look : {Look::Modern, Look::Paper, Look::Classic}) {
        EXPECT_TRUE(isOfferedInLook(Killer, look));
        EXPECT_EQ(isOfferedInLook(Sudoku8, look), look != Look::Classic);
        // A type without traits is simply not offered, so this may be asked without a lookup
        // first.
        EXPECT_FALSE(isOfferedInLook(Unknown, look));
    }
}

} // namespace
} // namespace tilvaro
