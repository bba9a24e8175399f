#pragma once

#include "Generator/PuzzleData.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Tests/Support/Core/Installation.h"
#include "Tests/Support/Engine/Harness.h"
#include "Tests/Support/Wireframe/WireframeLook.h"

#include <gtest/gtest.h>

namespace tilvaro::test {

/// Boards of a look alone on the screen, without a game around them.
class BoardTest : public testing::Test {
protected:
    explicit BoardTest(TestLook look = TestLook::Modern);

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
    /// Shows a saved game on the board, with its history.
    bool restore(const GameRecord& save);

    LookUnderTest look;
    engine::test::Harness harness;
    Installation installation;
    ISudokuLayer* board = nullptr;
    PuzzleData puzzle;
    int completions = 0;
};

/// Every variant, named by its id.
class EveryBoardTest : public BoardTest, public testing::WithParamInterface<SudokuType> {
public:
    static std::vector<SudokuType> types();
    static std::string nameOf(const testing::TestParamInfo<SudokuType>& info);
};

/// Every variant in every look.
class EveryBoardInEachLook : public BoardTest, public testing::WithParamInterface<std::tuple<TestLook, SudokuType>> {
public:
    static auto cases() { return testing::Combine(testing::ValuesIn(boardTestLooks()), testing::ValuesIn(types())); }
    static std::string nameOf(const testing::TestParamInfo<std::tuple<TestLook, SudokuType>>& info);

protected:
    EveryBoardInEachLook() : BoardTest(std::get<TestLook>(GetParam())) {}
    static SudokuType type() { return std::get<SudokuType>(GetParam()); }
    static std::vector<SudokuType> types() { return EveryBoardTest::types(); }
};

} // namespace tilvaro::test
