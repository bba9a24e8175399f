/*
 * Plays games on paper boards by entering key codes and compares the cell states that come out.
 * One test hands a saved record from a paper board to a modern one and back, the other follows a
 * single training cell through a wrong note and its undo. Both ask isPaper() which kind of board
 * they are on, because board() gives only the common interface.
 */
#include "ModernUI/SudokuUI/GameLayerModern.h"
#include "PaperUI/SudokuUI/IXSudokuLayer.h"
#include "PaperUI/SudokuUI/PaperCellBase.h"
#include "PaperUI/Windows/IXMessageBoxInPage.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/KeyCode.h"
#include "Tests/Support/Game/GameScreenTest.h"

namespace tilvaro::test {
namespace {

/// Games on paper boards, by taps on the paper keypad.
class PaperGame : public GameScreenTest {
protected:
    PaperGame() : GameScreenTest(TestLook::Paper) {}
};

bool isPaper(const ISudokuLayer& board) {
    return dynamic_cast<const IXSudokuLayer*>(&board) != nullptr;
}

TEST_F(PaperGame, AGameLeftOnAPaperBoardContinuesOnAModernOneAndBack) {
    for (const SudokuType type : {SudokuType::Multi2, SudokuType::WindMill, SudokuType::LED}) {
        SCOPED_TRACE(static_cast<int>(type));
        look.use(TestLook::Paper);
        playGenerated(type);
        ASSERT_TRUE(isPaper(board()));
        std::vector<Cell> open = openCells();
        enter(open[0], KeyCode::Number + board().getAnswer(open[0]));
        enter(open[1], KeyCode::Note + 3);
        enter(open[1], KeyCode::Note + 8);
        // Always a wrong digit from 1 to 9: an answer of 4 gives 5, and 9 wraps round to 1. The
        // record thus carries a mistake as well as a right number and notes.
        enter(open.back(), KeyCode::Number + board().getAnswer(open.back()) % 9 + 1);
        screen.saveScreenshot("paper-game-" + std::to_string(static_cast<int>(type)));
        const std::vector<CellState> onPaper = board().getCellStates();
        const std::optional<GameRecord> left = game().getSudokuData(RecordTag::Save);
        ASSERT_TRUE(left);

        look.use(TestLook::Modern);
        restore(*left);
        ASSERT_FALSE(isPaper(board()));
        EXPECT_EQ(board().getCellStates(), onPaper);
        // The last cell entered before the record was taken, so the selection has to travel in the
        // record too.
        EXPECT_EQ(board().getSelectedCell(), open.back());
        enter(open[2], KeyCode::Number + board().getAnswer(open[2]));
        const std::vector<CellState> onModern = board().getCellStates();
        const std::optional<GameRecord> leftAgain = game().getSudokuData(RecordTag::Save);

        look.use(TestLook::Paper);
        restore(*leftAgain);
        ASSERT_TRUE(isPaper(board()));
        EXPECT_EQ(board().getCellStates(), onModern);
        // The number in open[2] is the only entry between the two snapshots, so a single undo must
        // lead back to the first one. That entry was made on the modern board, so its undo step
        // has to come out of the record.
        ASSERT_TRUE(board().undo());
        EXPECT_EQ(board().getCellStates(), onPaper) << "the history came along";
    }
}

TEST_F(PaperGame, ATrainingCellTurnsPinkWhileThePlayerIsWrongInIt) {
    openPage(SudokuType::Standard, SudokuGameMode::Training, static_cast<int>(SudokuSkillType::NakedPair))
        .loadLevel(static_cast<int>(SudokuSkillType::NakedPair), report("loaded"));
    ASSERT_TRUE(waitFor("loaded"));
    // The description of the technique comes first; there is no root to take the back key.
    screen.advance(1);
    // Walks a copy of the list, because removing a child changes the list it is taken from.
    for (const auto& child : std::vector(screen.scene().getChildren()))
        if (dynamic_cast<IXMessageBoxInPage*>(child.get()))
            child->removeFromParent();
    ASSERT_TRUE(isPaper(board()));
    // A cell with notes but not all nine, so that at least one digit is left to be noted wrongly.
    const Cell noted = *std::ranges::find_if(board().layout().cells(), [this](Cell cell) {
        const ISudokuItem& item = *board().getSudokuItem(cell);
        return item.getSudokuItemMode() == SudokuItemMode::Notes && item.getNumbers().size() < GridSize;
    });
    auto& cell = dynamic_cast<PaperCellBase&>(*board().getSudokuItem(noted));
    // The complement holds the digits not yet noted in the cell.
    const int foreign = (~cell.getNumbers()).first();
    EXPECT_FALSE(cell.isErrorFilled());
    enter(noted, KeyCode::Note + foreign);
    EXPECT_TRUE(cell.isNoteError(foreign));
    EXPECT_TRUE(cell.isErrorFilled());
    board().undo();
    EXPECT_FALSE(cell.isErrorFilled());
}

} // namespace
} // namespace tilvaro::test
