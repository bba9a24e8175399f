// The rules are the same in every look: one table of moves on one puzzle marks the same cells wrong on the boards of
// all the looks that are built.

#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Generator/SudokuMgr.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Tests/Support/Core/Installation.h"
#include "Tests/Support/Engine/Harness.h"
#include "Tests/Support/Wireframe/WireframeLook.h"

#include <gmock/gmock.h>

#include <set>
#include <typeindex>

namespace tilvaro {
namespace {

using namespace engine;

class LooksAgree : public testing::TestWithParam<SudokuType>, public engine::test::Harness {
protected:
    LooksAgree() {
        ThemeMgr::setupCommonResources();
        ThemeMgr::setupLookResources(AppTheme::Modern);
    }

    /// Made in place of the modern look's board, as the tests do.
    ISudokuLayer& makeBoard(test::TestLook look, const PuzzleData& puzzle) {
        _look.use(look);
        ISudokuLayer* board = ISudokuLayer::createSudokuLayer(GetParam(), Look::Modern);
        EXPECT_NE(board, nullptr);
        scene().addChild(board);
        board->createLayerLaszy({});
        EXPECT_TRUE(runUntil([board] { return board->isSudokuLayerCreateCompleted(); }));
        EXPECT_TRUE(board->setSudokuData(puzzle.puzzle, puzzle.answer, puzzle.extra));
        return *board;
    }

    static std::vector<Cell> wrongCells(const ISudokuLayer& board) {
        std::vector<Cell> wrong;
        for (const Cell cell : board.layout().cells())
            if (board.getSudokuItem(cell)->getSudokuItemState() == SudokuItemState::Error)
                wrong.push_back(cell);
        return wrong;
    }

    test::Installation _installation;
    test::LookUnderTest _look;
};

TEST_P(LooksAgree, OnTheCellsThatOneTableOfMovesMarksWrong) {
    PuzzleData puzzle;
    const GenerationTicket ticket = SudokuMgr::getInstance()->generateSudoku(
        {GetParam(), SudokuDifficulty::Easy}, [&puzzle](const PuzzleData& made) { puzzle = made; });
    ASSERT_TRUE(runUntil([&puzzle] { return !puzzle.empty(); }));

    std::vector<ISudokuLayer*> boards;
    std::set<std::type_index> classes;
    for (const test::TestLook look : test::boardTestLooks()) {
        boards.push_back(&makeBoard(look, puzzle));
        classes.insert(typeid(*boards.back()));
    }
    ASSERT_EQ(classes.size(), boards.size()) << "each look's own board";

    // Wrong and right digits and notes over the open cells, the same for every look.
    std::vector<std::pair<Cell, int>> moves;
    for (const Cell cell : boards.front()->layout().cells()) {
        if (boards.front()->getSudokuItem(cell)->getSudokuItemType() != SudokuItemType::Player)
            continue;
        const int answer = boards.front()->getAnswer(cell);
        const int index = static_cast<int>(moves.size());
        moves.emplace_back(cell, index % 4 == 3 ? KeyCode::Note + answer
                                                : KeyCode::Number + (index % 3 == 0 ? answer : answer % GridSize + 1));
    }
    for (const auto& [cell, code] : moves) {
        for (ISudokuLayer* board : boards) {
            board->selectItem(cell);
            board->inputKey(code);
        }
        const std::vector<Cell> expected = wrongCells(*boards.front());
        for (ISudokuLayer* board : boards | std::views::drop(1)) {
            ASSERT_EQ(wrongCells(*board), expected) << "after (" << cell.x << ", " << cell.y << ") " << code;
            ASSERT_EQ(board->isInputError(), boards.front()->isInputError());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, LooksAgree, testing::ValuesIn(ConfigStringMgr::getFullGameList()),
                         [](const testing::TestParamInfo<SudokuType>& info) {
                             return ConfigStringMgr::getSudokuID(info.param);
                         });

} // namespace
} // namespace tilvaro
