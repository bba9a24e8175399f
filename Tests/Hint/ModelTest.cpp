/*
 * Checks the hint objects without a finder: which types the factory makes, when a hint accepts its
 * data, how cell words become a picture, and how chain links are packed into numbers. A hint needs
 * a board before its data, and it has no steps until both are accepted.
 */
#include "Tests/Hint/HintTesting.h"

namespace tilvaro::test {
namespace {

using HintModel = HintTest;

TEST_F(HintModel, TheFactoryKnowsExactlyTheHintTypes) {
    // The range runs past both ends, so 0 and 49 must give null as well as the gaps at 3 and 28.
    for (int value = -1; value <= 50; ++value) {
        const auto hint = IHint::createHint(HINT_TYPE{value});
        ASSERT_EQ(hint != nullptr, value >= 1 && value <= 48 && value != 3 && value != 28) << value;
        EXPECT_TRUE(!hint || hint->getHintType() == HINT_TYPE{value}) << value;
    }
}

TEST_F(HintModel, StepsNeedABoardAndTheRightKindOfData) {
    const auto hint = IHint::createHint(HINT_TYPE::RandomAnswer);
    EXPECT_FALSE(hint->setHintData(Candidate{{0, 0}, 7}));
    // An empty record is enough as a board; the next call fails only because the data is of the
    // wrong kind.
    hint->setSudokuData(GameRecord{});
    EXPECT_FALSE(hint->setHintData(LockedCandidates{}));
    EXPECT_EQ(hint->getHint(0), nullptr);

    EXPECT_TRUE(hint->setHintData(Candidate{{0, 0}, 7}));
    EXPECT_THAT(linesOf(*hint), testing::ElementsAre("Reveal a Cell", "● C1R9 = 7"));
    EXPECT_EQ(hint->getHint(-1), nullptr);
    EXPECT_EQ(hint->getHint(2), nullptr);
}

TEST_F(HintModel, DrawsTheBoardFromItsCellWords) {
    struct Case {
        std::uint16_t word;
        int number;
        DigitSet notes;
        ColorId colorOfFive;
    };
    // 0x4813 has its low bits 0, 1 and 4 set and shows the notes 1, 2 and 5, so bit n means digit
    // n + 1. 0x5010 shows a 5, but 0x5011 has a second digit bit and shows nothing.
    const std::vector<Case> cases{
        {0x8010, 5, {}, ColorId::Given}, {0x5010, 5, {}, ColorId::Input},
        {0x2010, 5, {}, ColorId::Input}, {0x4813, 0, {1, 2, 5}, ColorId::Input},
        {0x5011, 0, {}, ColorId{}},      {0x4010, 0, {}, ColorId{}},
        {0x1010, 0, {}, ColorId{}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.word);
        GameRecord record;
        // The word goes second in the block because that place belongs to the cell {0, 1} read
        // below.
        record.setBlock(RecordBlock::User, packValues<std::uint16_t>(std::vector<int>{0, expected.word}));
        const auto hint = IHint::createHint(HINT_TYPE::Error);
        hint->setSudokuData(record);
        hint->setHintData(CellSet{});

        const ItemStateData& item = pictureOf(*hint, 0)[{0, 1}];
        EXPECT_EQ(item.getNumber(), expected.number);
        EXPECT_EQ(item.getNotes(), expected.notes);
        EXPECT_EQ(item.getNumberColor(5), expected.colorOfFive);
    }
}

TEST(HintSnapshot, PacksLinksAndRefusesThoseThatNameNothing) {
    const ChainLink link{{{3, 7}, 5}, {{8, 0}, 6}, true};
    HintStepData state;
    // Links past MaxChainLinks are dropped without an error.
    for (int i = 0; i < 100; ++i)
        state.addChain(link);

    EXPECT_EQ(state.getChains().size(), HintStepData::MaxChainLinks);
    // The top byte 0x42 is 66, the cell {3, 7} as 7 * 9 + 3. In the refused value below it is
    // 0x51, or 81, one past the last cell.
    EXPECT_EQ(state.getChains().front(), 0x42083801U);
    EXPECT_EQ(HintStepData::parseChainData(0x42083801), link);
    EXPECT_EQ(HintStepData::parseChainData(0x42083201), std::nullopt) << "digit 0";
    EXPECT_EQ(HintStepData::parseChainData(0x51083801), std::nullopt) << "cell 81";
}

} // namespace
} // namespace tilvaro::test
