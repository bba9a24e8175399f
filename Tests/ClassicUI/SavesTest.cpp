// Classic games as they are stored and brought back.

#include "Core/Settings/SettingMgr.h"
#include "SudokuUI/Controls/IToolbarLayer.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "Tests/ClassicUI/ClassicBoard.h"

namespace tilvaro {
namespace {

using namespace engine;

// Plays a game, stores it, and restores it on a fresh game screen, once for each variant listed at
// the end. stored() sends the record through its stored form and back, and restoreOnNewScreen()
// builds a new game from it and points game and board at the new objects. Whatever is to be
// compared therefore has to be read from the old game before the restore.
class ClassicSaves : public testing::TestWithParam<SudokuType>, public test::ClassicBoardTest {
protected:
    /// The stored form of the game in play, read back.
    GameRecord stored() const {
        const std::optional saved = game->getSudokuData(RecordTag::Save);
        EXPECT_TRUE(saved);
        // Reading the stored form back puts the conversion both ways under test, not just the
        // record in memory.
        const std::optional<GameRecord> read = GameRecord::fromStored(saved->toStored());
        EXPECT_TRUE(read);
        return *read;
    }

    /// A new game screen that goes on with the record; false when it refuses it.
    bool restoreOnNewScreen(const GameRecord& record) {
        scene().removeAllChildren();
        auto* page = scene().add<Node>();
        page->setContentSize(stage().getVisibleSize());
        game = kits::game(Look::Classic)->createGame();
        page->addChild(game);
        bool built = false;
        // The board is built over several frames, and the callback tells when it is done. The
        // record can be restored only after that.
        game->createLayerLaszy(record.type, record.difficulty, record.mode, record.level, Look::Classic,
                               [&built](Node*) { built = true; });
        EXPECT_TRUE(runUntil([&built] { return built; }));
        // The fixture's helpers work on board, so it has to follow the new game.
        board = game->getSudokuLayer();
        bool restored = false;
        // A refused record ends here, before the wait for the restore.
        if (!game->restoreGame(record, [&restored](Node*) { restored = true; }))
            return false;
        EXPECT_TRUE(runUntil([&restored] { return restored; }));
        game->resumeGame();
        return true;
    }
};

// A long game is the one to lose: many moves, a few hints and a notes mode left on, then the program goes away.
TEST_P(ClassicSaves, AGameGoesOnWithItsDigitsNotesHintsSelectionAndUndo) {
    SettingMgr::getInstance()->setKeyboardType(KeyboardType::Double);
    playGame(GetParam());
    const std::vector<Cell> open = openCells();
    // The moves below index the open cells, so the test stops here if there are too few.
    ASSERT_GE(open.size(), 6U);
    enter(open[0], {KeyCode::Note + 1, KeyCode::Note + 2});
    enter(open[1], {KeyCode::Number + board->getAnswer(open[1])});
    board->selectItem(open[2]);
    game->onHint();
    // The digits run from 1 to 9 over and over, so each entry differs from the one before. The
    // last move, 299, leaves 1 + 299 % 9 = 3 in the cell.
    for (int move = 0; move < 300; ++move)
        enter(open[3], {KeyCode::Number + 1 + move % GridSize});
    enter(open[4], {KeyCode::Note + 7});
    const std::vector<CellState> cells = board->getCellStates();
    const int hintsLeft = game->getHintBudget().getHintCount();

    ASSERT_TRUE(restoreOnNewScreen(stored()));
    EXPECT_EQ(board->getCellStates(), cells);
    EXPECT_EQ(board->getSelectedCell(), open[4]);
    EXPECT_EQ(game->getHintBudget().getHintCount(), hintsLeft);
    EXPECT_EQ(game->getUseHint(), 1);
    // The last move before the save was the note 7 in open[4]. Undoing it empties the cell, which
    // shows that the history came back along with the cells.
    ASSERT_TRUE(board->undo());
    EXPECT_EQ(board->getSudokuItem(open[4])->getCellState(), CellState{});
}

TEST_P(ClassicSaves, ACutRecordIsRefused) {
    playGame(GetParam());
    enter(openCells().front(), {board->getAnswer(openCells().front())});
    const GameRecord save = stored();
    for (const std::string_view name :
         {RecordBlock::Puzzle, RecordBlock::Answer, RecordBlock::User, RecordBlock::Extra, RecordBlock::Hints}) {
        // A variant's record need not have each of these blocks.
        if (!save.hasBlock(name))
            continue;
        GameRecord cut = save;
        // One byte less at the end is enough for the record to be refused. The cut is made in a
        // copy, so save stays whole for the next block and for the last check.
        cut.setBlock(name, Bytes(save.block(name).begin(), save.block(name).end() - 1));
        EXPECT_FALSE(restoreOnNewScreen(cut)) << name;
    }
    // The whole record still restores, so the refusals above come from the cuts.
    ASSERT_TRUE(restoreOnNewScreen(save));
}

INSTANTIATE_TEST_SUITE_P(, ClassicSaves,
                         testing::Values(SudokuType::Multi2, SudokuType::WindMill, SudokuType::LED, SudokuType::Killer,
                                         SudokuType::Jigsaw, SudokuType::OddEven),
                         test::nameOfVariant);

} // namespace
} // namespace tilvaro
