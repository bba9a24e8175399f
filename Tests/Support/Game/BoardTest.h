#pragma once

#include "Tests/Support/Core/Installation.h"
#include "Tests/Support/Engine/Harness.h"
#include "Tests/Support/Game/BoardSteps.h"
#include "Tests/Support/Wireframe/WireframeLook.h"

#include <gtest/gtest.h>

namespace tilvaro::test {

/// Boards of a look alone on the screen, without a game around them.
class BoardTest : public testing::Test, public BoardSteps {
protected:
    explicit BoardTest(TestLook look = TestLook::Modern);

    ISudokuLayer& makeBoard(SudokuType type) override;
    /// Shows a saved game on the board, with its history.
    bool restore(const GameRecord& save);

    LookUnderTest look;
    engine::test::Harness harness;
    Installation installation;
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
