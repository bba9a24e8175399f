#include "Core/ConfigStringMgr.h"
#include "Tests/Support/Game/BoardTest.h"

namespace tilvaro::test {
namespace {

using namespace engine;

class PaperBoardPicture : public BoardTest, public testing::WithParamInterface<SudokuType> {
protected:
    PaperBoardPicture() : BoardTest(TestLook::Paper) {}
    static SudokuType type() { return GetParam(); }
};

/// Givens, numbers, notes, an error, a selection with its area, and a hint's chain, as a game under way shows them.
TEST_P(PaperBoardPicture, AGameUnderWayTakesFewDrawCalls) {
    makeBoard(type());
    harness.saveScreenshot("paper-board-empty-" + ConfigStringMgr::getSudokuID(type()));
    makeGame(type(), SudokuDifficulty::Medium);
    const std::vector<Cell> open = playAWhile();
    const Cell from = open[2];
    const int digit = board->getAnswer(from);
    board->drawChains(std::array{ChainLink{{from, digit}, {open[8], digit}, true}});
    harness.advance(0.5);

    EXPECT_LE(harness.draw(), 20);
    harness.saveScreenshot("paper-board-" + ConfigStringMgr::getSudokuID(type()));
}

INSTANTIATE_TEST_SUITE_P(, PaperBoardPicture, testing::ValuesIn(EveryBoardTest::types()), EveryBoardTest::nameOf);

} // namespace
} // namespace tilvaro::test
