// The classic game screen without a page around it: board, keypad, toolbar and info bar, played by taps.

#include "ClassicUI/SudokuUI/Controls/GameInfoLayer.h"
#include "ClassicUI/SudokuUI/Controls/ToolbarLayer.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Text/Label.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "Tests/ClassicUI/ClassicBoard.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;

// Plays a fixed puzzle on the classic game screen by taps, once in dark and once in light mode.
// The test is one continuous session: later steps rely on the selection, settings and hint count
// that earlier steps left, so their order matters. Input goes in through cells, keys and toolbar
// buttons, and results are read back from the board's cell states, the hint budget and the
// keyboard setting.
constexpr std::string_view Puzzle = "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

class ClassicGameScreen : public testing::TestWithParam<ThemeMode>, public test::ClassicBoardTest {
protected:
    ClassicGameScreen() : ClassicBoardTest(GetParam()) {}

    ToolbarLayer& toolbar() const { return dynamic_cast<ToolbarLayer&>(*game->getToolbar()); }
    void tapCell(Cell cell) { tap(board->getSudokuItem(cell)); }
    std::string modeName() const { return GetParam() == ThemeMode::Dark ? "dark" : "light"; }
};

TEST_P(ClassicGameScreen, TakesNotesDigitsAndErrorsByTapsAndUndoesThem) {
    // The tap on the keypad button further down expects a switch to Single, so the session has to
    // begin from Double whatever the setting held before.
    SettingMgr::getInstance()->setKeyboardType(KeyboardType::Double);
    SettingMgr::getInstance()->setHighlightArea(true);
    playPuzzle(Puzzle);
    constexpr Cell Open{2, 0};
    tapCell(Open);
    tapKey(KeyCode::Note + 1);
    tapKey(KeyCode::Note + 2);
    EXPECT_EQ(board->getSudokuItem(Open)->getCellState(), CellState::notes({1, 2}));
    tapKey(KeyCode::Number + 5); // The 5 of the cell's row.
    EXPECT_EQ(board->getSudokuItem(Open)->getSudokuItemState(), SudokuItemState::Error);
    saveScreenshot("classic-game-" + modeName());

    // One undo brings back both notes, so typing the 5 and losing the notes count as a single
    // step.
    tap(&toolbar().undoButton());
    EXPECT_EQ(board->getSudokuItem(Open)->getCellState(), CellState::notes({1, 2}));
    tap(&toolbar().hintButton());
    EXPECT_EQ(board->getSudokuItem(Open)->getCellState().owner, CellOwner::Hinted);
    EXPECT_EQ(game->getHintBudget().getHintCount(), 2);

    // A paused game takes no keys, nor taps on its board or its tools.
    constexpr Cell Other{3, 1};
    tapCell(Other);
    game->pauseGame();
    tapKey(KeyCode::Number + 4);
    tapCell({8, 8});
    tap(&toolbar().hintButton());
    EXPECT_EQ(board->getSudokuItem(Other)->getCellState(), CellState{});
    EXPECT_EQ(board->getSelectedCell(), Other);
    EXPECT_EQ(game->getHintBudget().getHintCount(), 2);
    game->resumeGame();
    // The cell is not tapped again: the selection made before the pause still holds, and the key
    // that was ignored then now enters its 4.
    tapKey(KeyCode::Number + 4);
    EXPECT_EQ(board->getSudokuItem(Other)->getCellState(), CellState::number(4));

    // The keypad button switches to one panel, whose keys enter numbers and notes alike.
    tap(&toolbar().keyboardButton());
    EXPECT_EQ(SettingMgr::getInstance()->getKeyboardType(), KeyboardType::Single);
    tapCell({4, 1});
    tapKey(KeyCode::Single + 2);
    // A second key on the same cell adds to the first, ending in notes 2 and 8 rather than 8
    // replacing 2.
    tapKey(KeyCode::Single + 8);
    EXPECT_EQ(board->getSudokuItem({4, 1})->getCellState(), CellState::notes({2, 8}));
    advance(0.5);
    saveScreenshot("classic-game-single-" + modeName());
}

INSTANTIATE_TEST_SUITE_P(, ClassicGameScreen, testing::Values(ThemeMode::Dark, ThemeMode::Light), test::nameOfMode);

} // namespace
} // namespace tilvaro
