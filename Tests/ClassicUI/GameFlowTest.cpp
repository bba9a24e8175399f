// A classic game by taps on the real program: from the selection page to the result page and back, saved and
// continued across launches.

#include "ClassicUI/Pages/AppearanceLayer.h"
#include "ClassicUI/Pages/GameLayer.h"
#include "ClassicUI/Pages/ResultLayer.h"
#include "ClassicUI/Pages/ShareLayer.h"
#include "ClassicUI/Pages/TutorialLayerInGame.h"
#include "ClassicUI/Shell/MainLayer.h"
#include "ClassicUI/Shell/MainMenu.h"
#include "ClassicUI/SudokuUI/Controls/ClassicKey.h"
#include "ClassicUI/SudokuUI/SudokuItem.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "ClassicUI/Widgets/LoadingUI.h"
#include "ClassicUI/Widgets/MenuItems.h"
#include "ClassicUI/Widgets/MenuListEx.h"
#include "ClassicUI/Widgets/OptionEx.h"
#include "ClassicUI/Widgets/SwitchEx.h"
#include "Core/ConfigStringMgr.h"
#include "Core/Feedback/SoundMgr.h"
#include "Core/Feedback/VibrateMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Storage/DataBaseSupport.h"
#include "Core/Storage/SudokuRecordDB.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Files/Files.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/ScrollView.h"
#include "ModernUI/Pages/AppearanceSelectLayer.h"
#include "ModernUI/Pages/Root/MainLayerModern.h"
#include "ModernUI/Pages/SudokuMainMenu.h"
#include "SudokuUI/Controls/IToolbarLayer.h"
#include "SudokuUI/Controls/PanelKeyboard.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/KeyCode.h"
#include "SudokuUI/Tutorial/ITutorial.h"
#include "Tests/Support/Game/ClassicHarness.h"

#include <gmock/gmock.h>

#include <cstring>

namespace tilvaro {
namespace {

using namespace engine;
using testing::SizeIs;

// Plays whole classic games through taps and checks the board, the page stack, the clock and the
// stored bytes after them. The fixture adds to the harness what several tests share: a comparable
// picture of a game, the bytes stored for the running game, and ways to finish a game or enter a
// wrong digit. Tests about continuing take the picture first, end the program, launch again and
// compare, so the picture must be taken while the old board still stands. The tests of damaged
// games edit the stored bytes between quitting and launching, and look for the refusal in the log.
class ClassicGame : public testing::Test, public test::ClassicHarness {
protected:
    static const StringMgr& texts() { return *StringMgr::getInstance(); }
    static bool isGameRunning() { return PlatformSupport::getInstance()->isGameRunning(); }

    /// What a relaunch must bring back: the cells, the clock and the undo history.
    struct Snapshot {
        std::vector<CellState> cells;
        std::int64_t seconds;
        Bytes history;

        // Compares all three members, so one lost undo step fails a test even when cells and clock
        // agree.
        bool operator==(const Snapshot&) const = default;
    };
    // The history is taken from a record made for saving, as the game offers it in that form.
    // Without a record it stays empty. The bytes are copied out because the view points into
    // `record`, which ends with this call.
    Snapshot snapshot() {
        const std::optional<GameRecord> record = sudokuGame().getSudokuData(RecordTag::Save);
        const ByteView history = record ? record->block(RecordBlock::History) : ByteView();
        return {board().getCellStates(), sudokuGame().getSpentTime(), Bytes(history.begin(), history.end())};
    }

    // Gives empty bytes when nothing is stored, so a test that goes on to edit them has to check
    // for that first.
    static Bytes storedGame() {
        return DataBaseSupport::getInstance()
            ->readData(ConfigStringMgr::getKeyNameOfRunningGameData())
            .value_or(Bytes());
    }

    /// Relaunches and waits until the game of the last launch can be played.
    void relaunchIntoTheGame() {
        relaunch();
        waitForClassicGame();
    }

    // `solve` fills the cells still open, and the result page follows some time later, hence the
    // wait. With no cell left to fill this serves as the wait alone, as after a game that a hint
    // has finished. The reference holds as long as the result page does.
    ResultLayer& solveAndWaitForResult() {
        solve();
        require(runUntil([] { return classicPage<ResultLayer>() != nullptr; }), "waiting for the result");
        settle();
        return *classicPage<ResultLayer>();
    }

    /// A cell of the player's that is still empty, and a digit that its row has already.
    std::pair<Cell, int> wrongEntry() {
        // Takes the first filled cell in the row of an open one. If a row reads empty, 7, empty,
        // 2, its first cell is returned with 7, which must clash with the 7 beside it. Places
        // without an item are passed over.
        for (const Cell cell : unsolvedCells())
            for (int x = 0; x < 9; ++x)
                if (const ISudokuItem* other = board().getSudokuItem({x, cell.y}); other && other->getNumber() != 0)
                    return {cell, other->getNumber()};
        // Reached when no cell is open, or when the rows of the open cells hold no digits at all.
        throw std::runtime_error("no cell to get wrong");
    }
};

TEST_F(ClassicGame, StartsFromTheSelectionPageAndLeavesTheMenuUnderIt) {
    launchClassic();
    startClassicGame();
    // The menu and the game page over it.
    EXPECT_THAT(root().getPages(), SizeIs(2));
    EXPECT_EQ(root().getGameLayer(), &classicGamePage());
    EXPECT_TRUE(isGameRunning());
    EXPECT_EQ(root().getTopTitle(), "TILVARO");
    saveScreenshot("classic-game");

    tapTopButton();
    EXPECT_TRUE(classicGamePage().isSideMenuShown());
    // Leaving takes two rows: the first asks, and the second confirms.
    tapRow(texts().getTextOfExitGame());
    tapRow(texts().getTextOfConfirm());
    EXPECT_THAT(root().getPages(), SizeIs(1));
    EXPECT_EQ(root().getGameLayer(), nullptr);
    EXPECT_FALSE(isGameRunning());
    EXPECT_EQ(findByName("Button_tutorial"), nullptr);
}

TEST_F(ClassicGame, TakesNotesShowsErrorsAndUndoes) {
    launchClassic();
    startClassicGame();
    const std::vector<Cell> cells = unsolvedCells();
    enterNote(cells[0], 3);
    EXPECT_EQ(board().getSudokuItem(cells[0])->getSudokuItemMode(), SudokuItemMode::Notes);

    const auto [cell, digit] = wrongEntry();
    enterNumber(cell, digit);
    EXPECT_EQ(board().getSudokuItem(cell)->getSudokuItemState(), SudokuItemState::Error);
    saveScreenshot("classic-game-error");
    // One undo takes back the wrong digit alone. The cell stays selected, so the hint below goes
    // to it.
    tapUndo();
    EXPECT_EQ(board().getSudokuItem(cell)->getNumber(), 0);

    // A hint reveals the selected cell.
    tapHint();
    EXPECT_EQ(board().getSudokuItem(cell)->getCellState().owner, CellOwner::Hinted);
    EXPECT_EQ(sudokuGame().getUseHint(), 1);
}

TEST_F(ClassicGame, TheSwitchesOfItsMenuTakeEffectAtOnceAndStayAndResumeGoesOn) {
    launchClassic();
    startClassicGame();
    // Collects the rows afresh at each call, since a relaunch builds a new menu and older pointers
    // would no longer hold. The order is that of the menu, and `states` below must list its
    // conditions in the same order.
    const auto switches = [this] {
        std::vector<MenuSwitchItem*> rows;
        for (IMenuItemEx* row : classicGamePage().getSideMenu()->getItems())
            if (auto* shown = dynamic_cast<MenuSwitchItem*>(row))
                rows.push_back(shown);
        return rows;
    };
    // True as soon as one digit key shows a count other than nought, so it is false only when none
    // of them counts.
    const auto counted = [this] {
        const auto* keyboard = dynamic_cast<PanelKeyboard*>(sudokuGame().getKeyboard());
        for (int digit = 1; digit <= GridSize; ++digit)
            if (dynamic_cast<const ClassicKey&>(*keyboard->getKeyItem(KeyCode::Number + digit)).getNumberCount() != 0)
                return true;
        return false;
    };
    // A given digit that the puzzle has more than once selected, and the same digit noted in an open cell.
    const std::vector<ISudokuItem*> items = board().getAllSudokuItem();
    const auto givens = [&items](int digit) {
        return std::ranges::count_if(items, [digit](const ISudokuItem* item) {
            return item->getSudokuItemType() == SudokuItemType::Given && item->getNumber() == digit;
        });
    };
    // Finds the digit given most often; the strict comparison keeps the smaller digit on a tie, so
    // counts of 3, 5 and 5 for 1, 2 and 3 choose 2. With more givens than there are digits, one
    // must repeat, so the winner occurs at least twice. The highlight check below needs that, as
    // it asks for more than one lit cell.
    int digit = 1;
    for (int other = 2; other <= GridSize; ++other)
        if (givens(other) > givens(digit))
            digit = other;
    // The first star opens the iterator and the second the item pointer it leads to. The search
    // finds an item because `digit` was chosen by its count among the givens.
    const ISudokuItem& given = **std::ranges::find_if(items, [&](const ISudokuItem* item) {
        return item->getSudokuItemType() == SudokuItemType::Given && item->getNumber() == digit;
    });
    const Cell noted = unsolvedCells().front();
    enterNote(noted, digit);
    // Done last, as entering the note selects another cell. The conditions below are read with the
    // given selected.
    tapCell(board().getItemPos(&given));

    // What each switch governs, from the top.
    const std::vector<std::function<bool()>> states{
        [] { return SoundMgr::getInstance()->isSoundEnable(); },
        [] { return VibrateMgr::getInstance()->isVibrateEnable(); },
        [this] { return std::ranges::any_of(board().getAllSudokuItem(), &ISudokuItem::isItemSelected); },
        [this] { return std::ranges::count_if(board().getAllSudokuItem(), &ISudokuItem::isItemHighLight) > 1; },
        [this, noted, digit] {
            // The colour of this label tells the state of the switch only because the note is of
            // the same digit as the selected given.
            const auto& note = dynamic_cast<const SudokuItem&>(*board().getSudokuItem(noted));
            return note.noteLabel(digit)->getTextColor() == ThemeMgr::getInstance()->getColorOfSudokuItemText();
        },
        counted,
    };
    tapTopButton();
    // Stops here on a mismatch, because the loops below use one index for both lists.
    ASSERT_EQ(switches().size(), states.size());
    std::vector<bool> flipped;
    for (std::size_t row = 0; row < states.size(); ++row) {
        MenuSwitchItem& item = *switches()[row];
        // Read and not assumed, so the test holds whichever way a switch stands at first.
        const bool before = states[row]();
        EXPECT_EQ(item.isSwitchOpened(), before) << row;
        tap(&item.getSwitch());
        settle();
        EXPECT_EQ(states[row](), !before) << row;
        EXPECT_EQ(item.isSwitchOpened(), !before) << row;
        // Kept for the check after the relaunch, where the new program must show the flipped state
        // and not the one it began with.
        flipped.push_back(!before);
    }

    // Resume closes the menu, and the clock runs again.
    const std::int64_t seconds = sudokuGame().getSpentTime();
    tapRow(texts().getTextOfResume());
    EXPECT_FALSE(classicGamePage().isSideMenuShown());
    passSeconds(3);
    EXPECT_GT(sudokuGame().getSpentTime(), seconds);

    relaunchIntoTheGame();
    tapTopButton();
    // The conditions ask for the board and the managers at each call, so they now read the
    // continued game. None of them holds `items` or `given`, which belong to the board before the
    // relaunch.
    for (std::size_t row = 0; row < states.size(); ++row) {
        EXPECT_EQ(states[row](), flipped[row]) << row;
        EXPECT_EQ(switches()[row]->isSwitchOpened(), flipped[row]) << row;
    }
}

TEST_F(ClassicGame, WhenTheTimeRunsOutTheGameTakesNoMoreInputAndIsNotSolved) {
    launchClassic();
    root().startGame(SudokuType::Standard, SudokuDifficulty::Hard, -1, SudokuGameMode::Challenge);
    GameLayer& game = waitForClassicGame();
    game.setSudokuChallengeTime(60);
    // Leaves one cell open. The game is then a single digit from solved, and whether that digit is
    // taken decides the outcome.
    solve(1);
    // Two seconds beyond the limit of 60, so the time is surely up.
    passSeconds(62);

    // The last cell is refused, also after the side menu that resumes a game, so the game ends by its time only.
    tapTopButton();
    // The first tap opened the side menu, and this one closes it.
    tapTopButton();
    const Cell last = unsolvedCells().at(0);
    tapCell(last);
    // The right digit on purpose: were it taken, the board would be complete and the result page
    // would open in the seconds that follow.
    tapKey(KeyCode::Number + board().getAnswer(last));
    passSeconds(3);
    EXPECT_EQ(board().getSudokuItem(last)->getNumber(), 0);
    EXPECT_FALSE(game.isCompleted());
    EXPECT_EQ(classicPage<ResultLayer>(), nullptr);
    // A game lost by time is not there to be saved.
    EXPECT_FALSE(root().saveGame());
}

TEST_F(ClassicGame, TheTutorialStopsTheClockAndClosesOnItsLastPage) {
    launchClassic();
    startClassicGame();
    passSeconds(3);
    const std::int64_t before = sudokuGame().getSpentTime();
    // One second less than what has passed, as the clock counts in whole seconds.
    EXPECT_GE(before, 2);

    tapTutorialButton();
    GameLayer& game = classicGamePage();
    ASSERT_TRUE(game.isTutorialShown());
    EXPECT_EQ(root().getTopMode(), TOP_BAR_MODE::Tutorial);
    EXPECT_EQ(root().getTopTitle(), texts().getTextOfTutorial());
    ASSERT_NE(game.getTutorialLayer()->getTutorial(), nullptr);
    // The tutorial makes its own board after it is shown, so the picture has to wait for it.
    require(runUntil([&] { return game.getTutorialLayer()->getTutorial()->isCreateSudokuCompleted(); }),
            "waiting for the tutorial");
    saveScreenshot("classic-game-tutorial");
    passSeconds(5);
    // Exactly equal after five seconds, so the clock stood still and did not merely lag.
    EXPECT_EQ(sudokuGame().getSpentTime(), before);

    // Read before the taps, because the layer closes with the last of them. Each tap moves one
    // page on: of three pages, two taps reach the last and the third closes it.
    const int pages = game.getTutorialLayer()->getPageCount();
    EXPECT_GT(pages, 1);
    for (int page = 0; page < pages; ++page)
        tap(Vec2{320, 300});
    settle();
    EXPECT_FALSE(game.isTutorialShown());
    EXPECT_EQ(root().getTopMode(), TOP_BAR_MODE::Menu);
    passSeconds(3);
    EXPECT_GT(sudokuGame().getSpentTime(), before);
}

TEST_F(ClassicGame, ALongGameComesBackWhole) {
    launchClassic();
    startClassicGame();
    const Cell cell = unsolvedCells().front();
    // Each note is a step of the undo history, which makes the stored game long.
    for (int step = 0; step < 1500; ++step)
        enterNote(cell, step % 9 + 1);
    // Moves the clock off nought, so that a clock lost in saving would show in the comparison.
    passSeconds(4);
    const Snapshot before = snapshot();
    quit();
    // Makes sure that the stored game did grow long; otherwise the comparison below would say
    // nothing about long ones. This look at the bytes is why the test quits and launches in two
    // steps.
    EXPECT_GT(storedGame().size(), 8192U);

    launch();
    waitForClassicGame();
    EXPECT_EQ(snapshot(), before);
    EXPECT_THAT(root().getPages(), SizeIs(2));
    EXPECT_TRUE(isGameRunning());
    // A game by difficulty has its tutorial at hand.
    EXPECT_NE(findByName("Button_tutorial"), nullptr);
}

TEST_F(ClassicGame, AGameOfTenHintsComesBackWhole) {
    launchClassic();
    startClassicGame();
    for (int hint = 0; hint < 10; ++hint) {
        // The stock of three fills up again, one hint every two minutes.
        while (sudokuGame().getHintBudget().getHintCount() == 0)
            passSeconds(10);
        // The list is asked for anew each time, since a hinted cell is no longer open.
        tapCell(unsolvedCells().front());
        tapHint();
    }
    EXPECT_EQ(sudokuGame().getUseHint(), 10);
    const Cell noted = unsolvedCells().front();
    enterNote(noted, 6);
    const Snapshot before = snapshot();
    relaunchIntoTheGame();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(sudokuGame().getUseHint(), 10);

    // The undo history came back too.
    tapUndo();
    // The note was the last step before the relaunch, so one undo must leave its cell as if never
    // touched.
    EXPECT_EQ(board().getSudokuItem(noted)->getCellState(), CellState());
}

TEST_F(ClassicGame, ACancelledNewGameLeavesTheOldOneToPlayAndToSave) {
    launchClassic();
    startClassicGame();
    enterNote(unsolvedCells().front(), 4);
    const std::vector<CellState> cells = board().getCellStates();

    tapTopButton();
    tapRow(texts().getTextOfRestart());
    tapRow(texts().getTextOfNewGame());
    GameLayer& game = classicGamePage();
    EXPECT_TRUE(game.isLoading());
    // While a game loads, this button gives up the loading instead of opening the menu.
    tapTopButton();
    EXPECT_FALSE(game.isLoading());
    EXPECT_TRUE(game.isSideMenuShown());
    // Both levels of the menu are still open, which is why closing them below takes two taps.
    EXPECT_TRUE(game.isRestartConfirmShown());
    EXPECT_EQ(board().getCellStates(), cells);
    EXPECT_TRUE(game.isReady());

    // Close the menus, and the game goes on; the next launch brings it back.
    tapTopButton();
    tapTopButton();
    passSeconds(2);
    const Snapshot before = snapshot();
    relaunchIntoTheGame();
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ClassicGame, ANewGameFromTheMenuTakesThePlaceOfTheOldOne) {
    launchClassic();
    startClassicGame();
    // Only compared later and never read through, as the old game is gone by then.
    const ISudokuGame* old = &sudokuGame();
    tapTopButton();
    tapRow(texts().getTextOfRestart());
    tapRow(texts().getTextOfNewGame());
    GameLayer& game = waitForClassicGame();
    EXPECT_NE(&sudokuGame(), old);
    EXPECT_FALSE(game.isSideMenuShown());
    // Still two pages, so the new game took the place of the old one and was not laid over it.
    EXPECT_THAT(root().getPages(), SizeIs(2));
    enterNote(unsolvedCells().front(), 8);
    passSeconds(2);
    EXPECT_GE(sudokuGame().getSpentTime(), 1);
}

TEST_F(ClassicGame, ASolvedGameOpensTheResultPageAndIsRecorded) {
    launchClassic();
    startClassicGame();
    // Puts time on the clock, so that the nought after the restart further down shows a reset.
    passSeconds(5);
    ResultLayer& result = solveAndWaitForResult();
    // The game page stays under the result, which lets a restart return to it.
    EXPECT_THAT(root().getPages(), SizeIs(3));
    EXPECT_FALSE(isGameRunning());
    EXPECT_EQ(SudokuRecordDB::getInstance()->getSudokuRecordCount(SudokuType::Standard, SudokuDifficulty::Easy), 1);
    EXPECT_EQ(root().getSolveCount(), 1);
    EXPECT_EQ(result.getValueLabel(ResultLayer::Item::Difficulty)->getText(),
              texts().getDifficultyName(SudokuDifficulty::Easy));
    // A game chosen by difficulty has no level to show.
    EXPECT_EQ(result.getValueLabel(ResultLayer::Item::Level), nullptr);
    saveScreenshot("classic-result");

    // The answer toggles.
    tap(result.getAnswerButton());
    settle();
    EXPECT_FALSE(result.isShowingAnswer());
    EXPECT_EQ(result.getAnswerButton()->getString(), texts().getText("Text_show_answer"));
    saveScreenshot("classic-result-without-answer");
    tap(result.getAnswerButton());
    EXPECT_TRUE(result.isShowingAnswer());

    // Sharing writes the picture that the page shows.
    tapText(texts().getTextOfShare());
    ShareLayer* share = result.getShareLayer();
    ASSERT_NE(share, nullptr);
    saveScreenshot("classic-share");
    // Empties the list of calls made so far, so the check below sees just those of the share
    // button.
    device().takeCalls();
    tap(share->getShareButton());
    EXPECT_THAT(device().takeCalls(), testing::Contains("sharePhoto Share"));
    EXPECT_EQ(device().picture.filename(), "sudoku.jpg");
    EXPECT_TRUE(files::exists(device().picture));
    tap(share->getBackButton());
    settle();
    EXPECT_EQ(result.getShareLayer(), nullptr);

    // Restart takes the same puzzle back to the game page, with its clock running.
    tapText(texts().getTextOfRestartLevel());
    GameLayer& game = classicGamePage();
    EXPECT_FALSE(game.isCompleted());
    EXPECT_TRUE(isGameRunning());
    EXPECT_EQ(sudokuGame().getSpentTime(), 0);
    passSeconds(3);
    EXPECT_GE(sudokuGame().getSpentTime(), 2);
    EXPECT_FALSE(unsolvedCells().empty());

    // Solved again, back leads to the menu, whose tile counts both.
    solveAndWaitForResult();
    tapText(texts().getTextOfBack());
    EXPECT_THAT(root().getPages(), SizeIs(1));
    EXPECT_EQ(root().getGameLayer(), nullptr);
    EXPECT_EQ(root().getSolveCount(), 2);
}

TEST_F(ClassicGame, AStoredCountOfSolvesThatNoSolveLeavesIsNamedAndTheTileCountsFromNought) {
    launchClassic();
    struct Case {
        const char* stored;
        int count;
        bool named;
    };
    for (const auto& [stored, count, named] : std::initializer_list<Case>{{"-1", 0, true},
                                                                          {"12 solves", 0, true},
                                                                          {"2147483648", 0, true},
                                                                          {"12", 12, false},
                                                                          {"2147483647", 2147483647, false}}) {
        SCOPED_TRACE(stored);
        // The value is written between the end of one program and the start of the next, as the
        // count is read at launch.
        kill();
        DataBaseSupport::getInstance()->setKeyValue("sudoku_solve_count", stored);
        // Marks where this case begins in the log. The lines of earlier cases are dropped by it,
        // and would otherwise be counted again.
        const std::size_t logged = logLines().size();
        launch();
        // A sign, trailing words and 2147483648, one more than a 32-bit integer holds, all read as
        // 0, while 2147483647 is the largest that still counts.
        EXPECT_EQ(root().getSolveCount(), count);
        const SudokuGameItem* tile = nullptr;
        // Keeps the first tile of this kind and ignores the ones after it.
        for (const IMainMenuItem* item : root().getMainMenu()->getItems())
            tile = tile ? tile : dynamic_cast<const SudokuGameItem*>(item);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->getCountText(), texts().getTextOfSolveCount() + std::to_string(count));
        const std::string line = "Refused the setting sudoku_solve_count: it takes no such value, and reads as \"0\"";
        // Exactly one line for a refused value, though both the page and the tile show the count,
        // and none for a good one.
        EXPECT_EQ(std::ranges::count(logLines() | std::views::drop(logged), line), named ? 1 : 0);
    }
}

TEST_F(ClassicGame, AGameFinishedByAHintKeepsThatHint) {
    launchClassic();
    startClassicGame();
    // Leaves one cell for the hint, which thereby completes the board.
    solve(1);
    tapCell(unsolvedCells().front());
    tapHint();
    const ResultLayer& result = solveAndWaitForResult();
    EXPECT_EQ(result.getValueLabel(ResultLayer::Item::Hints)->getText(), "1");
    // The solve is the only one recorded, and is asked for as number 1.
    const std::optional<Bytes> stored =
        SudokuRecordDB::getInstance()->getSudokuRecordData(SudokuType::Standard, SudokuDifficulty::Easy, 1);
    ASSERT_TRUE(stored);
    // The label above is read from the page and this from the database, so the hint must have
    // reached both.
    EXPECT_EQ(GameRecord::parse(*stored).value().hintsUsed, 1);
}

TEST_F(ClassicGame, ANewGameFromTheResultPageLeadsBackToTheMenu) {
    launchClassic();
    startClassicGame();
    solveAndWaitForResult();
    tapText(texts().getTextOfNewGame());
    GameLayer& game = waitForClassicGame();
    // Two pages and not three: the result and the solved game under it have both gone.
    EXPECT_THAT(root().getPages(), SizeIs(2));
    EXPECT_EQ(root().getGameLayer(), &game);
    EXPECT_TRUE(isGameRunning());
}

TEST_F(ClassicGame, ANewGameFromTheResultPageThatIsGivenUpLeavesTheSolvedOneToRestart) {
    launchClassic();
    startClassicGame();
    GameLayer& solved = classicGamePage();
    solveAndWaitForResult();
    tapText(texts().getTextOfNewGame());
    ASSERT_TRUE(classicGamePage().isLoading());
    // Giving up the loading brings the result back, with the solved game still beneath it.
    tapTopButton();
    ASSERT_NE(classicPage<ResultLayer>(), nullptr);
    EXPECT_THAT(root().getPages(), SizeIs(3));

    tapText(texts().getTextOfRestartLevel());
    // The same page object as before, so the restart reuses the solved game and builds no other.
    EXPECT_EQ(&classicGamePage(), &solved);
    EXPECT_FALSE(unsolvedCells().empty());
    EXPECT_TRUE(isGameRunning());
    // Once restarted, the game counts as running and can be saved again.
    EXPECT_TRUE(root().saveGame());
}

TEST_F(ClassicGame, CancellingTheContinuedGameLeavesTheMenu) {
    launchClassic();
    startClassicGame();
    quit();

    // Begins the launch without waiting for its end, since the game page has to be caught while it
    // still loads.
    beginLaunch();
    require(runUntil([] { return classicPage<GameLayer>() != nullptr; }), "waiting for the continued game");
    ASSERT_TRUE(classicPage<GameLayer>()->isLoading());
    tapTopButton();
    EXPECT_EQ(root().getGameLayer(), nullptr);
    EXPECT_FALSE(isGameRunning());
    EXPECT_THAT(root().getPages(), SizeIs(1));
    // Saving finds no game, and keeps the one stored.
    const Bytes stored = storedGame();
    EXPECT_FALSE(root().saveGame());
    EXPECT_EQ(storedGame(), stored);
}

TEST_F(ClassicGame, TheModernLookGoesOnWithItsGameAndKnowsTheClassicResult) {
    launch();
    startGame(SudokuType::X);
    enterNote(unsolvedCells().front(), 2);
    const std::vector<CellState> modernGame = board().getCellStates();
    leaveGame();
    settle();

    // To the classic look by its look page, a game there, and back.
    pressBack();
    tapName("btn-setting.png");
    // Brings the top of the list into view, as the button must be visible to be tapped.
    find<ScrollView>()->jumpToTop();
    tap(findByName("btn-skin.png"));
    settle();
    tapName("Button_classic");
    // A change of look starts the interface over, so pages found before it must not be used after
    // it.
    waitForStart();
    ASSERT_NE(classicPage<AppearanceLayer>(), nullptr);
    tapTopButton();
    startClassicGame();
    solveAndWaitForResult();
    tapText(texts().getTextOfBack());
    tapTile(texts().getTextOfAppearance());
    // The second of the theme options leads back to the modern look.
    tap(classicPage<AppearanceLayer>()->getThemeOptions()->getOptions().at(1));
    waitForStart();
    ASSERT_NE(MainLayerModern::_instance, nullptr);

    // The modern look opens on its look page, and its chooser goes on with the game left there.
    ASSERT_NE(page<AppearanceSelectLayer>(), nullptr);
    pressBack();
    ASSERT_NE(page<SudokuMainMenu>(), nullptr);
    chooseVariant(SudokuType::X);
    tapName("Button_continue");
    waitForGame();
    // The game solved in the classic look in between has not overwritten the one left here.
    EXPECT_EQ(board().getCellStates(), modernGame);

    // And its history shows what was solved in the classic look.
    leaveGame();
    pressBack();
    ASSERT_NE(page<SudokuMainMenu>(), nullptr);
    tapName("btn-history.png");
    // One solve out of one: the game of the other look is in the shared records, and the
    // unfinished one is not.
    EXPECT_TRUE(showsText("--  1/1  --"));
}

/// A stored game that the classic look cannot take up is left, and the menu shown.
class DamagedSave : public ClassicGame, public testing::WithParamInterface<std::function<void(Bytes&)>> {};

TEST_P(DamagedSave, ShowsTheMenu) {
    launchClassic();
    startClassicGame();
    quit();
    Bytes stored = storedGame();
    // The changes below write at fixed places, so there must be a game to write into.
    ASSERT_FALSE(stored.empty());
    GetParam()(stored);
    DataBaseSupport::getInstance()->saveData(ConfigStringMgr::getKeyNameOfRunningGameData(), stored);
    // Says that a game was left running, so the launch tries to take up the stored one. It must
    // reach the disk before the relaunch, together with the changed bytes.
    PlatformSupport::getInstance()->setGameRunning(true);
    PlatformSupport::getInstance()->saveDataToDisk();
    // Named by its class to call that version and not the one of the harness; the launch follows
    // as a step of its own.
    test::Installation::relaunch();

    launch();
    EXPECT_THAT(root().getPages(), SizeIs(1));
    EXPECT_EQ(root().getGameLayer(), nullptr);
    EXPECT_FALSE(isGameRunning());
    // The menu alone would also appear if no game had been looked for. This line in the log shows
    // that one was found and refused.
    EXPECT_THAT(logLines(), testing::Contains(testing::HasSubstr("Refused the game in running_game_data")));
}

// Overwrites four bytes in the machine's own byte order and leaves the length as it is, so `at` +
// 4 must not pass the end. Copying the bytes works at any position, aligned or not.
void putInt(Bytes& bytes, std::size_t at, std::int32_t value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

// The type stands at byte 8, the mode at 16 and the length of a block at 88. A length of 1 << 30
// runs far past the end of the record, while 40 is merely not what the block should have. Byte 12,
// the difficulty, is absent here because a bad one does not cost the game; the test below covers
// it.
INSTANTIATE_TEST_SUITE_P(
    , DamagedSave,
    testing::Values([](Bytes& bytes) { putInt(bytes, 8, 999); },                                   // no such type
                    [](Bytes& bytes) { putInt(bytes, 8, static_cast<int>(SudokuType::Sudoku8)); }, // not in this look
                    [](Bytes& bytes) { putInt(bytes, 16, static_cast<int>(SudokuGameMode::Challenge)); },
                    [](Bytes& bytes) { putInt(bytes, 88, 1 << 30); },     // a block longer than all
                    [](Bytes& bytes) { bytes.resize(bytes.size() - 1); }, // cut short
                    [](Bytes& bytes) { putInt(bytes, 88, 40); }));        // a block of the wrong length

/// A difficulty that no game has says only where the solve goes, and is no reason to lose the game.
TEST_F(ClassicGame, AGameOfNoSuchDifficultyIsNamedAndContinuedAsAnEasyOne) {
    launchClassic();
    // Starts as a hard game, so that an easy one at the end can only come from the refused value.
    startClassicGame(SudokuType::Standard, SudokuDifficulty::Hard);
    const std::vector<CellState> cells = board().getCellStates();
    quit();
    Bytes stored = storedGame();
    putInt(stored, 12, 7);
    DataBaseSupport::getInstance()->saveData(ConfigStringMgr::getKeyNameOfRunningGameData(), stored);

    launch();
    waitForClassicGame();
    EXPECT_EQ(board().getCellStates(), cells);
    EXPECT_THAT(logLines(), testing::Contains("Refused the difficulty of a saved game of SudokuStandard: 7 is out of "
                                              "range, and reads as 0"));
    // Quitting stores the game again, now with the difficulty it was continued with, so the 7 does
    // not come back at the next launch.
    quit();
    EXPECT_EQ(GameRecord::parse(storedGame()).value().difficulty, SudokuDifficulty::Easy);
}

} // namespace
} // namespace tilvaro
