/*
 * Checks the wording and the pictures of hints built from hand-made data, without asking the
 * finder. A test puts givens and notes on the board, explain() turns the data into a hint, and
 * linesOf() and pictureOf() from the shared header read the result. Cells are written {x, y} from
 * 0 with y counted from the bottom, while the texts count rows from the top: {0, 0} is C1R9 and
 * {1, 1} is C2R8. Box 0 is likewise B7, and box 6 is B1.
 */
#include "Tests/Hint/HintTesting.h"

namespace tilvaro::test {
namespace {

using testing::ElementsAre;

class Explanation : public HintTest {
protected:
    void give(std::initializer_list<Candidate> numbers) {
        for (const auto [cell, digit] : numbers)
            _board.setNumber(cell, digit, CellOwner::Given);
    }
    void note(CellSet cells, DigitSet digits) {
        for (const Cell cell : cells)
            _board.setNotes(cell, digits);
    }
    // The hint takes its board from this call, so give() and note() must come first.
    std::unique_ptr<IHint> explain(HINT_TYPE type, const HintData& data) const { return hintAbout(_board, type, data); }

private:
    PlainHintBoard _board{{}, {}};
};

TEST_F(Explanation, NakedSingleStrikesEachDigitOnce) {
    // The row holds 1, 2, 3 and the column 3, 4, 5. The row is explained first and strikes 3,
    // which leaves only 4 and 5 for the column to strike; the box then removes 6, 7 and 8, and 9
    // remains.
    give({{{3, 0}, 1}, {{4, 0}, 2}, {{5, 0}, 3}, {{0, 3}, 3}, {{0, 4}, 4}, {{0, 5}, 5}});
    give({{{1, 1}, 6}, {{2, 1}, 7}, {{2, 2}, 8}});
    const auto hint = explain(HINT_TYPE::NakedSingle, Candidate{{0, 0}, 9});

    EXPECT_THAT(linesOf(*hint),
                ElementsAre("Naked Single: C1R9 = 9", "● C1R9: which digits could go here?",
                            "   C1R9 = {1,2,3,4,5,6,7,8,9}", "● R9: a digit cannot repeat in a row",
                            "   C1R9 = {4,5,6,7,8,9}", "● C1: a digit cannot repeat in a column", "   C1R9 = {6,7,8,9}",
                            "● B7: a digit cannot repeat in a box", "   C1R9 = {9}", "● C1R9 = 9"));
    const HintStepData& column = pictureOf(*hint, 4);
    EXPECT_EQ(column.getSelectedItems(), Unit::column(0).cells());
    // The 3 at {0, 3} is not shown as a reason here, because the row has already ruled that digit
    // out.
    EXPECT_EQ(cellsWhere([&](Cell cell) { return column[cell].isNumberBaseShow(); }), (CellSet{{0, 4}, {0, 5}}));
    EXPECT_EQ((column[{3, 0}].getNumberColor(1)), ColorId::Given);
    EXPECT_TRUE(pictureOf(*hint, 8).getSelectedItems().empty());
}

TEST_F(Explanation, HiddenSingleInABoxNarrowsItsPlacesDown) {
    // Six filled cells leave {0, 2}, {1, 1} and {2, 0} open in the box, named N1, N5 and N9. The 5
    // at {0, 5} bars N1 through its column and the 5 at {7, 0} bars N9 through its row.
    give({{{0, 0}, 1}, {{1, 0}, 2}, {{0, 1}, 3}, {{2, 1}, 4}, {{1, 2}, 6}, {{2, 2}, 7}, {{0, 5}, 5}, {{7, 0}, 5}});
    const auto hint = explain(HINT_TYPE::HiddenSingleInBox, Candidate{{1, 1}, 5});

    EXPECT_THAT(linesOf(*hint),
                ElementsAre("Hidden Single in a Box: C2R8 = 5", "● B7: where in this box could 5 go?", "   B7N159 = 5",
                            "● C1: a digit cannot repeat in a column", "   rule out 5 where marked, B7N59 = 5",
                            "● R9: a digit cannot repeat in a row", "   rule out 5 where marked, B7N5 = 5",
                            "● B7N5 = 5, C2R8 = 5"));
    EXPECT_EQ((pictureOf(*hint, 2)[{0, 2}].getNumber()), 5);
    EXPECT_EQ((pictureOf(*hint, 3)[{0, 2}].getNumberBase()), NumberBase::RuledOut);
}

TEST_F(Explanation, HiddenSingleInAColumnTriesBoxesBeforeRows) {
    // The column is open at y = 0, 1, 6, 7 and 8. The 5 at {1, 7} could strike y = 7 through its
    // row, but through its box it strikes 6, 7 and 8 at once. Only y = 1 is then left for the row
    // of the other 5.
    give({{{0, 2}, 1}, {{0, 3}, 2}, {{0, 4}, 3}, {{0, 5}, 4}, {{1, 7}, 5}, {{7, 1}, 5}});
    const auto hint = explain(HINT_TYPE::HiddenSingleInCol, Candidate{{0, 0}, 5});

    EXPECT_THAT(linesOf(*hint),
                ElementsAre("Hidden Single in a Column: C1R9 = 5", "● C1: where in this column could 5 go?",
                            "   C1R12389 = 5", "● B1: a digit cannot repeat in a box",
                            "   rule out 5 where marked, C1R89 = 5", "● R8: a digit cannot repeat in a row",
                            "   rule out 5 where marked, C1R9 = 5", "● C1R9 = 5"));
    const HintStepData& byBox = pictureOf(*hint, 2);
    EXPECT_EQ(byBox.getHighLightBox(), 6);
    EXPECT_EQ(byBox.getRowColor(7), ColorId::Given);
    EXPECT_EQ(byBox.getRowColor(1), ColorId::Hint);
    // Row 1 was still a possible place in the box step and turns to Error only when its own turn
    // comes.
    EXPECT_EQ(pictureOf(*hint, 4).getRowColor(1), ColorId::Error);
}

TEST_F(Explanation, LockedCandidatesGoFromTheConfiningUnitToTheOther) {
    note({{0, 1}, {2, 1}, {6, 1}, {1, 2}}, {4, 9});
    // Row 1 and box 0 share {0, 1} and {2, 1}. The note at {6, 1} is what Pointing would clear and
    // the one at {1, 2} what Claiming would clear, so one board serves both wordings although it
    // proves neither.
    const LockedCandidates locked{.row = 1, .box = 0, .digit = 4};

    EXPECT_THAT(linesOf(*explain(HINT_TYPE::Pointing, locked)),
                ElementsAre("Pointing", "● B7: 4 must be in one of these cells",
                            "   B7N46: 4 must be in one of these cells", "● R8: 4 must be in one of these cells",
                            "   C13R8: 4 must be in one of these cells", "● R8: the rest of the row cannot hold 4",
                            "● R8: rule out 4 where marked"));
    EXPECT_THAT(linesOf(*explain(HINT_TYPE::Claiming, locked)),
                ElementsAre("Claiming", "● R8: 4 must be in one of these cells",
                            "   C13R8: 4 must be in one of these cells", "● B7: 4 must be in one of these cells",
                            "   B7N46: 4 must be in one of these cells", "● B7: the rest of the box cannot hold 4",
                            "● B7: rule out 4 where marked"));
}

TEST_F(Explanation, SubsetsNameTheirCellsAndDigits) {
    // The lists are x values, y values and digits, so these cells are {0, 4} and {5, 4}; the flag
    // tells a hidden subset from a naked one.
    const _number_set_data_ pair{{0, 5}, {4, 4}, {2, 7}, false, 2, SUDOKU_AREA::Row};
    EXPECT_THAT(linesOf(*explain(HINT_TYPE::NakedPair, pair)),
                ElementsAre("Naked Pair", "● R5: R5C16 can hold nothing but 2, 7, so these digits must go there",
                            "● R5: rule out 2, 7 where marked"));

    // The rows are given as y = 8, 0, 3 and come out sorted as R169, while the digits keep the
    // order given.
    const _number_set_data_ triple{{2, 2, 2}, {8, 0, 3}, {9, 1, 5}, true, 3, SUDOKU_AREA::Column};
    EXPECT_THAT(linesOf(*explain(HINT_TYPE::HiddenTriple, triple)),
                ElementsAre("Hidden Triple",
                            "● C3: the digits 9, 1, 5 fit only in C3R169, so these cells can hold nothing else",
                            "● C3: rule out their other candidates"));
}

TEST_F(Explanation, EachLanguageHasItsOwnPunctuation) {
    const _number_set_data_ pair{{0, 5}, {4, 4}, {2, 7}, false, 2, SUDOKU_AREA::Row};
    for (const auto& [language, line] : {std::pair{Language::French, "● R5\u00A0: éliminez 2, 7 aux endroits marqués"},
                                         {Language::Chinese, "● R5：排除标出的2、7"}}) {
        // Must come before explain(), because the sentences are fixed when the hint is built. The
        // fixture's constructor loads the texts again for the next test.
        Installation::loadTexts(language);
        EXPECT_EQ(linesOf(*explain(HINT_TYPE::NakedPair, pair)).back(), line);
    }
}

TEST_F(Explanation, ErasingSkipsTheUnitsWithoutAWrongNote) {
    give({{{0, 0}, 5}});
    // This cell shares only the box with {0, 0}, so the row and the column get no step.
    note({{1, 1}}, {5, 6});
    EXPECT_THAT(
        linesOf(*explain(HINT_TYPE::EraseCandidates, Candidate{{0, 0}, 5})),
        ElementsAre("Clean Up Candidates", "● B7: a digit cannot repeat in a box", "   rule out 5 where marked"));
}

TEST_F(Explanation, AChainGrowsFromItsLastNodeWithStrongAndWeakLinksInTurn) {
    note({{4, 2}, {4, 7}, {1, 7}}, {3, 6});
    // The nodes are {1, 7}, {4, 7} and {4, 2}. The picture starts at the last one, so the strong
    // link is {4, 2} to {4, 7} and the weak one {4, 7} to {1, 7}.
    const _xchain_data_ chain{SudokuSkillType::XChain, 6, {1, 4, 4}, {7, 7, 2}, 3};
    const auto hint = explain(HINT_TYPE::XChain, chain);

    ASSERT_EQ(hint->getHintCount(), 5);
    EXPECT_TRUE(pictureOf(*hint, 1).getChains().empty());
    const HintStepData& whole = pictureOf(*hint, 3);
    ASSERT_EQ(whole.getChains().size(), 2U);
    EXPECT_EQ(HintStepData::parseChainData(whole.getChains()[0]), (ChainLink{{{4, 2}, 6}, {{4, 7}, 6}, true}));
    EXPECT_EQ(HintStepData::parseChainData(whole.getChains()[1]), (ChainLink{{{4, 7}, 6}, {{1, 7}, 6}, false}));
    EXPECT_EQ((whole[{4, 2}].getNoteBaseColor(6)), ColorId::Error);
    EXPECT_EQ((whole[{4, 7}].getNoteBaseColor(6)), ColorId::Hint);
}

} // namespace
} // namespace tilvaro::test
