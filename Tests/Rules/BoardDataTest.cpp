/*
 * Takes sample blocks for the variants through parsing, saving and finishing, and checks that
 * valid data survives the round trip and damaged data is refused. BoardData parses the blocks,
 * toSave and toResult turn it and a list of cell states into records, and fromSave and fromResult
 * read those back. The tests start from blocks that parse and change one thing at a time, so a
 * refusal can be traced to that change.
 */
#include "Boards.h"
#include "Core/Storage/GameRecord.h"
#include "Rules/LEDNumber.h"

#include <gmock/gmock.h>

#include <functional>

namespace tilvaro {
namespace {

using enum SudokuType;

// The blocks must parse, as value() throws otherwise. The type is set by hand because fromSave
// gets nothing but the record to learn it from.
GameRecord saveOf(const Blocks& blocks) {
    const BoardData data = blocks.parse().value();
    GameRecord record = data.toSave(data.cells());
    record.type = blocks.type;
    return record;
}

// The low bits hold one bit per digit, starting with 1 at the lowest: 5 is 0x010, and the notes 1
// and 9 are 0x001 + 0x100 = 0x101. The high bits tell the kind of cell and its owner.
TEST(CellState, IsStoredAsAWord) {
    EXPECT_EQ(CellState{}.toWord(), 0x5000);
    EXPECT_EQ(CellState::number(5, CellOwner::Given).toWord(), 0x9010);
    EXPECT_EQ(CellState::notes({1, 9}).toWord(), 0x4901);

    CellState cell;
    // The low bits of this word stand for 1 and 2 together. Such a word must leave the cell empty.
    cell.applyWord(0x3003);
    EXPECT_EQ(cell, CellState{}) << "a hint cannot have placed two digits";
}

TEST(BoardData, KeepsEveryRecordShapeThroughSavesAndResults) {
    for (const auto& [type, resultSize] : {std::pair{Standard, 282},
                                           {Killer, 638},
                                           {LED, 395},
                                           {WindMill, 408},
                                           {Multi2, 444},
                                           {Multi5, 930},
                                           {Sudoku8, 638}}) {
        SCOPED_TRACE(static_cast<int>(type));
        Blocks blocks(type);
        // An LED puzzle stores segment bits, not digits, so the given 1 goes in as its figure and
        // the next cell gets a single bit.
        blocks.puzzle[0] = type == LED ? LEDNumber::bitsOf(1) : 1;
        blocks.puzzle[1] = type == LED ? 0x02 : 0;
        const BoardData data = blocks.parse().value();

        std::vector<CellState> cells = data.cells();
        EXPECT_EQ(cells[0], CellState::number(1, CellOwner::Given));
        // Together with the given in the first cell, these three make the save carry notes, a
        // hinted digit and a digit of the player's. The last cell shows that the end of a board
        // larger than 81 cells is stored too.
        cells[40] = CellState::notes({2, 9});
        cells[41] = CellState::number(3, CellOwner::Hinted);
        cells.back() = CellState::number(9);

        GameRecord save = data.toSave(cells);
        save.type = type;
        const BoardData restored = BoardData::fromSave(save).value();
        EXPECT_EQ(restored.cells(), cells);
        EXPECT_EQ(restored.answerBlock(), data.answerBlock());

        // Solved, with one cell filled by a hint.
        std::vector<CellState> solved = data.cells();
        // Givens stay as they are and the other cells get their answer. The list of cells and the
        // layout's cells run in the same order, so one index serves both.
        for (std::size_t i = 0; i < solved.size(); ++i)
            if (const Cell cell = data.layout().cells()[i]; solved[i].owner != CellOwner::Given)
                solved[i] = CellState::number(data.answerAt(cell), i == 41 ? CellOwner::Hinted : CellOwner::Player);
        const GameRecord result = data.toResult(solved);
        EXPECT_EQ(result.serialize().size(), resultSize);
        const BoardData shown = BoardData::fromResult(type, result).value();
        EXPECT_EQ(shown.cells(), solved);
        EXPECT_EQ(shown.puzzleBlock(), data.puzzleBlock());
        EXPECT_EQ(shown.extraBlock(), data.extraBlock());
        EXPECT_EQ(shown.answerBlock(), data.answerBlock());
        // A save still has open cells and is no result, even though both are of the same record
        // type.
        EXPECT_FALSE(BoardData::fromResult(type, save));
        EXPECT_FALSE(BoardData::fromResult(type, data.toResult(cells))) << "cells left empty";
    }
}

TEST(BoardData, RefusesBlocksThatTheVariantCannotHave) {
    struct Case {
        const char* what;
        SudokuType type;
        // Changes one thing in blocks that were valid before.
        std::function<void(Blocks&)> damage;
    };
    // Some entries are off by just one: in the jigsaw, moving the first cell to piece 2 gives that
    // piece ten cells. In the twin grids entry 81 is the first of the second grid, and its 3
    // contradicts the same cell in the other grid.
    const std::vector<Case> cases{
        {"short puzzle", Standard, [](Blocks& b) { b.puzzle.pop_back(); }},
        {"long answer", Standard, [](Blocks& b) { b.answer.push_back(1); }},
        {"digit 10", Standard, [](Blocks& b) { b.puzzle[80] = 10; }},
        {"negative answer", WindMill, [](Blocks& b) { b.answer[143] = -1; }},
        {"too much extra", Standard, [](Blocks& b) { b.extra.resize(1025); }},
        {"grids disagree", Multi2, [](Blocks& b) { b.puzzle[81] = 3; }},
        {"no such figure", LED, [](Blocks& b) { b.puzzle[0] = 0x81; }},
        {"gap in the cages", Killer, [](Blocks& b) { b.extra[0] = 11; }},
        {"cell without a cage", Killer, [](Blocks& b) { b.extra[0] = 0; }},
        {"cages without sums", Killer, [](Blocks& b) { b.answer.clear(); }},
        {"piece of ten", Jigsaw, [](Blocks& b) { b.extra[0] = 2; }},
        {"no marks", OddEven, [](Blocks& b) { b.extra.clear(); }},
        {"mask of 2", Sudoku8, [](Blocks& b) { b.extra[0] = 2; }},
        {"too few signs", Inequality, [](Blocks& b) { b.extra.resize(81); }},
    };
    for (const Case& c : cases) {
        Blocks blocks(c.type);
        // The undamaged blocks must pass first, otherwise the refusal below would prove nothing
        // about the damage.
        EXPECT_TRUE(blocks.parse()) << c.what;
        c.damage(blocks);
        EXPECT_FALSE(blocks.parse()) << c.what;
    }
    EXPECT_FALSE(Blocks(WindMill).parse(Bytes(162)));
}

TEST(BoardData, RefusesASaveThatCannotBePlayedToTheEnd) {
    // The selected cell is no part of the game's cells: one in a hole of the windmill leaves the save whole.
    GameRecord record = saveOf(Blocks(WindMill));
    record.selectedX = 4;
    record.selectedY = 1;
    EXPECT_TRUE(BoardData::fromSave(record));

    Blocks wrongGiven(Standard);
    // The digit differs from the answer's. The blocks still parse, since saveOf needs that, and
    // only the save is turned down because it could not be solved.
    wrongGiven.puzzle[0] = 2;
    EXPECT_FALSE(BoardData::fromSave(saveOf(wrongGiven)));

    Blocks missingAnswer(Standard);
    // A cell without an answer also passes the parser and is caught only when the save is read.
    missingAnswer.answer[5] = 0;
    EXPECT_FALSE(BoardData::fromSave(saveOf(missingAnswer)));
}

// The result comes from a standard game and so holds digits without segment bits, but it is read
// as an LED one.
TEST(BoardData, RebuildsTheFiguresOfAnLEDResultThatHasNone) {
    Blocks blocks(Standard);
    blocks.puzzle[0] = 7;
    const BoardData digits = blocks.parse().value();
    std::vector<CellState> cells = digits.cells();
    // Starts at 1 to leave the given 7 alone; the other cells are filled in as the player's.
    for (std::size_t i = 1; i < cells.size(); ++i)
        cells[i] = CellState::number(digits.answerAt(digits.layout().cells()[i]));
    const BoardData figures = BoardData::fromResult(LED, digits.toResult(cells)).value();
    EXPECT_EQ(figures.segmentsAt({0, 0}), 0xE1);
    // Only the given gets a figure. A cell the player filled in had no segments in the puzzle and
    // must show none.
    EXPECT_EQ(figures.segmentsAt({0, 1}), 0);
}

} // namespace
} // namespace tilvaro
