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
    board->highlightArea(true);
    board->highlightSameNumbers(true);
    board->highlightNotes(true);
    const std::vector<Cell> open = openCells();
    for (std::size_t i = 0; i + 2 < open.size(); i += 6) {
        enter(open[i], {KeyCode::Number + board->getAnswer(open[i])});
        enter(open[i + 2],
              {KeyCode::Note + board->getAnswer(open[i + 2]) % 9 + 1, KeyCode::Note + board->getAnswer(open[i + 2])});
    }
    enter(open[1], {1, 2, 3, 4, 5, 6, 7, 8, 9});
    enter(open[3], {board->getAnswer(open[4])});
    board->selectItem(open.back());
    board->hint();
    board->selectItem(open[open.size() / 12 * 6]);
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
