#pragma once

#include "Generator/PuzzleData.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Tests/Support/Core/Installation.h"
#include "Tests/Support/Engine/Harness.h"
#include "Tests/Support/Game/PaperBoardKit.h"

#include <gtest/gtest.h>

namespace tilvaro::test {

/// Boards of one look alone on the screen, without a game around them.
class BoardTest : public testing::Test {
protected:
    explicit BoardTest(Look look = Look::Modern);

    /// A built, empty board in the middle of the screen. It replaces the last one and becomes `board`.
    ISudokuLayer& makeBoard(SudokuType type);
    /// The same with a fresh puzzle of its type.
    ISudokuLayer& makeGame(SudokuType type, SudokuDifficulty difficulty = SudokuDifficulty::Easy);
    /// A standard board with the givens of `givens` and no others, whose answer is `patternDigit`.
    ISudokuLayer& makeStandard(std::initializer_list<Cell> givens = {});

    /// A valid grid: the bottom row is 1..9.
    static constexpr int patternDigit(Cell cell) { return (cell.x + BoxSize * cell.y + cell.y / BoxSize) % 9 + 1; }

    ISudokuItem& item(Cell cell) const { return *board->getSudokuItem(cell); }
    engine::Vec2 centerOf(Cell cell) const { return harness.centerOf(item(cell)); }
    /// The player's cells, in the order of the layout.
    std::vector<Cell> openCells() const;
    /// Selects the cell and presses the keys.
    void enter(Cell cell, std::initializer_list<int> keys);

    engine::test::Harness harness;
    Installation installation;
    PaperBoards paperBoards;
    const Look look;
    ISudokuLayer* board = nullptr;
    PuzzleData puzzle;
    int completions = 0;
};

/// A variant on a look's board.
struct BoardCase {
    Look look;
    SudokuType type;
};

/// Every variant, named by its id and its look.
class EveryBoardTest : public BoardTest, public testing::WithParamInterface<BoardCase> {
public:
    EveryBoardTest() : BoardTest(GetParam().look) {}

    static SudokuType type() { return GetParam().type; }

    static std::vector<SudokuType> types();
    /// Every variant in each of the looks.
    static std::vector<BoardCase> cases(const std::vector<Look>& looks = boardLooks());
    static std::string nameOf(const testing::TestParamInfo<BoardCase>& info);
};

} // namespace tilvaro::test
