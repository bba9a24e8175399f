/*
 * Plays whole games through the harness and checks what outlives them: the records of solved
 * games, the saved game of a variant, the running game that the next launch picks up, and the
 * progress of the collections. Most steps are taps, as a player makes them, while given puzzles,
 * collection levels and lessons are started through `LayerMgr`. What is stored stays from one
 * launch to the next within a test, so a test can leave or spoil a game in one run and look at it
 * in the next.
 */
#include "Core/ConfigStringMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Storage/DataBaseSupport.h"
#include "Core/Storage/SudokuRecordDB.h"
#include "Core/Storage/SudokuRunningDataMgr.h"
#include "Core/Texts/HintString.h"
#include "Core/Texts/StringMgr.h"
#include "Generator/Packs/SudokuCollectionDataMgr.h"
#include "Generator/SudokuMgr.h"
#include "Generator/TrainingSkills.h"
#include "Hint/IHint.h"
#include "ModernUI/Pages/PageDirectory.h"
#include "ModernUI/Pages/SudokuMainMenu.h"
#include "SudokuUI/Game/IGamePage.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Tests/Support/Game/GameHarness.h"
#include "Toolkit/IVariantChooser.h"
#include "XUI/Interface/IXHintLayer.h"
#include "XUI/Interface/IXResultLayer.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;

/// The shared game session, with the game in each look.
class Games : public testing::TestWithParam<test::TestLook>, public test::GameHarness {
protected:
    Games() : GameHarness(GetParam()) {}

    static const StringMgr& texts() { return *StringMgr::getInstance(); }
    static bool isGameRunning() { return PlatformSupport::getInstance()->isGameRunning(); }

    void finish() {
        // The last number does not bring the result window at once, so a caller that taps its
        // buttons has to wait for it.
        solve();
        waitFor<IXResultLayer>();
    }

    /// Enters one answer and one note, and returns the board.
    std::vector<CellState> playALittle() {
        // Taken once, before the entries, so `cells[1]` is still another empty cell after
        // `cells[0]` is filled.
        const std::vector<Cell> cells = unsolvedCells();
        enterNumber(cells[0], board().getAnswer(cells[0]));
        enterNote(cells[1], 5);
        return board().getCellStates();
    }

    /// Starts a puzzle with three empty cells through one of the tools' doors.
    void startGiven(void (LayerMgr::*start)(const Grid&, const Grid&)) {
        Grid answer;
        // Shifts the row 1..9 by three for each row and by one more for each band of three, so
        // rows, columns and boxes hold every digit once. The cell at x = 4, y = 4 gets (4 + 12 +
        // 1) % 9 + 1 = 9.
        for (const Cell cell : AllCells)
            at(answer, cell) = (cell.x + 3 * cell.y + cell.y / 3) % 9 + 1;
        Grid puzzle = answer;
        // The three gaps share no row, column or box, so each is the single gap of its row and the
        // solution stays unique.
        puzzle[0][0] = puzzle[4][4] = puzzle[8][8] = 0;
        (LayerMgr::getInstance()->*start)(puzzle, answer);
        waitForGame();
    }

    void startLevel(SudokuType collection, int level) {
        LayerMgr::getInstance()->startSudoku(collection, SudokuDifficulty::Easy, level, SudokuGameMode::Collection);
        waitForGame();
    }
};

TEST_P(Games, ASolvedGameIsRecordedAndShown) {
    int solved = 0;
    for (const Language language : {Language::English, Language::German, Language::Chinese}) {
        launch(language);
        startGame(SudokuType::Standard, SudokuDifficulty::Medium);
        finish();
        saveScreenshot("result-" + ConfigStringMgr::getLanguageKeyName(language));
        EXPECT_TRUE(showsText(texts().getTextOfDifficultyTitle()));
        EXPECT_FALSE(isGameRunning());
        // The count grows over the languages, since the records of the earlier rounds are still
        // stored.
        EXPECT_EQ(SudokuRecordDB::getInstance()->getSudokuRecordCount(SudokuType::Standard, SudokuDifficulty::Medium),
                  ++solved);

        tapName(IXResultLayer::BackButton);
        EXPECT_TRUE(page<IVariantChooser>());
        // The variant's slot now holds a result and not a save, so the chooser has nothing to
        // continue.
        EXPECT_EQ(SudokuRunningDataMgr::getInstance()->getRunningRecord(SudokuType::Standard).value().tag,
                  RecordTag::Result);
        EXPECT_FALSE(findByName("Button_continue"));
        quit();
    }
}

/// A hint that fills the last cell ends the game inside the tap, and still counts: in the history's record as on the
/// window. Each look reveals a cell of a variant game, and explains the last step of a standard one.
TEST_P(Games, AGameFinishedByAHintKeepsThatHint) {
    const auto historyHints = [](SudokuType type) {
        const std::optional<Bytes> stored =
            SudokuRecordDB::getInstance()->getSudokuRecordData(type, SudokuDifficulty::Easy, 1);
        // A missing record reads as -1, which fails the comparison with 1 below instead of reading
        // an empty value.
        return stored ? GameRecord::parse(*stored).value().hintsUsed : -1;
    };
    launch();
    for (const SudokuType type : {SudokuType::Killer, SudokuType::Standard}) {
        startGame(type);
        // Leaves one cell open, so that the hint which fills it also ends the game.
        solve(1);
        tapCell(unsolvedCells().front());
        tapTool(texts().getTextOfHint());
        advance(0.7);
        // Where no panel opens, the hint has already revealed the cell. Where one does, a tap
        // leads to its next step: a hint of 3 steps takes 2 taps, and the button on the last one
        // fills the cell.
        if (const auto* panel = find<IXHintLayer>()) {
            for (int step = 1; step < panel->getHints()->getHintCount(); ++step)
                tap(Vec2{200, 300});
            tapText(texts().getTextOfHintExecute());
        }
        finish();
        EXPECT_EQ(gamePage().getUseHint(), 1) << ConfigStringMgr::getSudokuID(type);
        EXPECT_EQ(historyHints(type), 1) << ConfigStringMgr::getSudokuID(type);
        tapName(IXResultLayer::BackButton);
        pressBack();
    }
}

TEST_P(Games, ASolvedGameCountsEvenIfTheProgramEndsBeforeItsResultWindow) {
    launch();
    startGame();
    solve();
    // The program ends with the result window still to come, so the record has to be written when
    // the last number is entered.
    relaunch();
    EXPECT_EQ(SudokuRecordDB::getInstance()->getSudokuRecordCount(SudokuType::Standard, SudokuDifficulty::Easy), 1);
}

TEST_P(Games, TheResultWindowSavesThePictureOnShow) {
    launch();
    startGiven(&LayerMgr::startSudokuByGenerator);
    finish();
    const auto save = [this] {
        tapName(IXResultLayer::SaveButton);
        return files::read(device().picture);
    };

    const Bytes withAnswer = save();
    EXPECT_TRUE(showsText(texts().getTextOfSaveToAlbumSuccessed()));
    tapText(texts().getTextOfHideAnswer());
    EXPECT_NE(save(), withAnswer);
    tapText(texts().getTextOfHideAnswer());
    // The same button brings the answer back. Equal bytes show that the saved picture follows what
    // the window shows, and that the difference above came from the answer alone.
    EXPECT_EQ(save(), withAnswer);

    device().working = false;
    save();
    EXPECT_TRUE(showsText(texts().getTextOfSaveToAlbumFailed()));
}

TEST_P(Games, TheResultWindowLeavesOnlyOnce) {
    launch();
    // Opens the chooser first, so that it lies under the game and is the page to which the result
    // window has to return.
    tapName("Button_start");
    startGiven(&LayerMgr::startSudokuByInput);
    finish();
    // Looked up while the window is open, and tapped after two requests to go back. Of these three
    // ways out just one may take effect: another step back would leave the chooser, and a restart
    // would open the game again.
    const Node* restart = findByText(texts().getTextOfRestartLevel());

    back();
    back();
    tap(restart);
    settle();
    EXPECT_TRUE(page<IVariantChooser>());
    EXPECT_FALSE(find<IXResultLayer>());
}

TEST_P(Games, ALeftGameIsContinuedFromTheChooser) {
    launch();
    startGame(SudokuType::X);
    const std::vector<CellState> played = playALittle();
    leaveGame();
    EXPECT_TRUE(findByName("Button_continue"));
    saveScreenshot("chooser-continue");

    relaunch();
    ASSERT_TRUE(page<SudokuMainMenu>());
    // The button goes by the chosen variant: Standard has no saved game, while X has the one left
    // before the relaunch.
    chooseVariant(SudokuType::Standard);
    EXPECT_FALSE(findByName("Button_continue"));
    chooseVariant(SudokuType::X);
    tapName("Button_continue");
    waitForGame();
    EXPECT_EQ(board().getCellStates(), played);
    EXPECT_TRUE(isGameRunning());
}

TEST_P(Games, ARunningGameIsContinuedAtTheNextLaunch) {
    launch();
    startGame();
    const std::vector<CellState> played = playALittle();
    // Lets the clock run, so that a time lost in the relaunch would show as a smaller one.
    advance(3);
    const int time = gamePage().getSpentTime();

    relaunch();
    waitForGame();
    EXPECT_EQ(board().getCellStates(), played);
    // Not compared for equality, because the clock may have gone on since the relaunch.
    EXPECT_GE(gamePage().getSpentTime(), time);
    leaveGame();
    EXPECT_TRUE(page<SudokuMainMenu>());
}

TEST_P(Games, AGameOutlivesTheProgramAtEveryMomentOfItsRestoring) {
    launch();
    startGame();
    const std::vector<CellState> played = playALittle();
    quit();

    // Ends the program at several moments after the game page has appeared, from at once to 0.8
    // seconds later. Each round starts from what the one before left in storage, so a loss in one
    // of them shows in the final comparison.
    for (const double seconds : {0.0, 0.1, 0.3, 0.5, 0.8}) {
        beginLaunch();
        ASSERT_TRUE(runUntil([] { return page<IGamePage>() != nullptr; }));
        advance(seconds);
        quit();
    }
    launch();
    waitForGame();
    EXPECT_EQ(board().getCellStates(), played);
}

TEST_P(Games, AGameThatIsLeftWhileItIsRestoredGoesToItsSlot) {
    launch();
    startGame();
    const std::vector<CellState> played = playALittle();
    quit();

    beginLaunch();
    ASSERT_TRUE(runUntil([] { return page<IGamePage>() != nullptr; }));
    back();
    // Guards the point of the test: the game has to be left while it is still loading.
    ASSERT_FALSE(gamePage().isReady());
    confirm();
    waitForStart();
    ASSERT_TRUE(page<SudokuMainMenu>());

    // Nor does it get lost if the program ends while it is fetched from there.
    tapName("Button_start");
    tap(findByName("Button_continue"));
    relaunch();
    tapName("Button_start");
    tapName("Button_continue");
    waitForGame();
    EXPECT_EQ(board().getCellStates(), played);
}

TEST_P(Games, AGameGoesOnLoadingUnderAnotherPage) {
    launch();
    startGame();
    leaveGame();
    tapName("Button_continue");
    ASSERT_FALSE(gamePage().isReady());

    // Covers the loading game with another page. When that is closed again, the game below must
    // still become ready.
    LayerMgr::getInstance()->openPage(pages::createAbout(LayerMgr::getInstance()->getPageSize()));
    pressBack();
    waitForGame();
}

TEST_P(Games, ADamagedRunningGameLeadsToTheMenu) {
    const std::string key = ConfigStringMgr::getKeyNameOfRunningGameData();
    launch();
    startGame();
    GameRecord nonsense = gamePage().getSudokuData(RecordTag::Save).value();
    Bytes cutShort = nonsense.toStored();
    cutShort.resize(cutShort.size() / 2);
    // The two damages are caught at different depths. The half record is refused as a whole, while
    // this one can be read far enough for the refusal to name its variant, and fails by its
    // answer.
    nonsense.setBlock(RecordBlock::Answer, Bytes(324, 0x7F));
    // Quitting stores the running game, so it has to come before the damaged data is written.
    quit();

    // Once a game is refused, nothing is left to continue, and the next launch does not look again.
    const std::vector<std::pair<std::string, Bytes>> damages{
        {"Refused the game in running_game_data", cutShort},
        {"Refused a saved game of SudokuStandard", nonsense.toStored()}};
    for (const auto& [refusal, stored] : damages) {
        DataBaseSupport::getInstance()->saveData(key, stored);
        // The launch looks for a game to continue when this flag is set. It is set in each round,
        // since the refusal clears it.
        PlatformSupport::getInstance()->setGameRunning(true);
        launch();
        settle();
        EXPECT_TRUE(page<SudokuMainMenu>());
        EXPECT_TRUE(findByName("Button_start"));
        EXPECT_THAT(logLines(), testing::Contains(testing::HasSubstr(refusal)));
        EXPECT_FALSE(PlatformSupport::getInstance()->isGameRunning());
        quit();
    }
}

TEST_P(Games, AStrayValueOfARunningGameIsNamedAndPassedOver) {
    const std::string key = ConfigStringMgr::getKeyNameOfRunningGameData();
    launch();
    startGame();
    const std::vector<CellState> played = playALittle();
    const GameRecord sound = gamePage().getSudokuData(RecordTag::Save).value();
    // One case below turns the selected cell into none, which would prove nothing if none had been
    // selected to begin with.
    ASSERT_NE(sound.selectedX, -1);
    quit();

    struct Case {
        std::function<void(GameRecord&)> spoil;
        // The full log lines that start with "Refused", in the order in which they are expected.
        std::vector<std::string> named;
        /// What the game goes on with, which the next save stores; nothing when the game is refused.
        std::function<void(GameRecord&)> readsAs;
    };
    const auto none = [](GameRecord& record) { record.selectedX = record.selectedY = -1; };
    const std::string of = " of a saved game of SudokuStandard: ";
    // The unknown variant costs the player the game, as no board can show it. The other four
    // values are replaced, and the game goes on with its cells as they were.
    for (const auto& [spoil, named, readsAs] : std::initializer_list<Case>{
             {[](GameRecord& record) { record.type = SudokuType{999}; },
              {"Refused a saved game of variant 999: no board plays its variant",
               "Refused the game in running_game_data: the game cannot go on with it"},
              {}},
             {[](GameRecord& record) {
                  // Both coordinates are out of range, one on each side, and they share one line
                  // in the log.
                  record.selectedX = 1000;
                  record.selectedY = -1000;
              },
              {"Refused the selected cell" + of + "(1000, -1000) is out of range, and reads as none"},
              none},
             {[](GameRecord& record) { record.difficulty = SudokuDifficulty{-5}; },
              {"Refused the difficulty" + of + "-5 is out of range, and reads as 0"},
              [](GameRecord& record) { record.difficulty = SudokuDifficulty::Easy; }},
             {[](GameRecord& record) { record.level = -1; },
              {"Refused the level" + of + "-1 is out of range, and reads as 0"},
              [](GameRecord& record) { record.level = 0; }},
             {[](GameRecord& record) { record.writtenAt = std::numeric_limits<std::int64_t>::min(); },
              {"Refused the time of writing" + of +
               "-9223372036854775808 is out of range, and reads as the time of the next save"},
              [](GameRecord&) {}},
         }) {
        SCOPED_TRACE(named.front());
        GameRecord spoilt = sound;
        spoil(spoilt);
        DataBaseSupport::getInstance()->saveData(key, spoilt.toStored());
        PlatformSupport::getInstance()->setGameRunning(true);
        // Marks where the lines of this launch begin, so that refusals of the earlier cases are
        // not counted again.
        const std::size_t logged = logLines().size();
        // Taken before the launch, to show at the end that the new save carries its own time and
        // not the spoilt one.
        const auto launched = std::chrono::system_clock::now();
        launch();
        settle();
        const std::vector<std::string> log = logLines();
        std::vector<std::string> refusals;
        std::copy_if(log.begin() + static_cast<std::ptrdiff_t>(logged), log.end(), std::back_inserter(refusals),
                     [](const std::string& line) { return line.starts_with("Refused"); });
        EXPECT_EQ(refusals, named);

        if (!readsAs) {
            EXPECT_TRUE(page<SudokuMainMenu>());
            quit();
            // The refused data is gone from storage too, so the next launch does not meet it
            // again.
            EXPECT_FALSE(DataBaseSupport::getInstance()->readData(key));
            continue;
        }
        waitForGame();
        EXPECT_EQ(board().getCellStates(), played);
        GameRecord expected = sound;
        readsAs(expected);
        EXPECT_EQ(board().getSelectedCell(), (Cell{expected.selectedX, expected.selectedY}));
        quit();
        // Quitting has stored the game anew. This reads that save, so a replaced value has to be
        // kept and not just shown on the board.
        const GameRecord saved = GameRecord::fromStored(DataBaseSupport::getInstance()->readData(key).value()).value();
        EXPECT_EQ(
            std::tuple(saved.type, saved.difficulty, saved.level, saved.selectedX, saved.selectedY),
            std::tuple(expected.type, expected.difficulty, expected.level, expected.selectedX, expected.selectedY));
        EXPECT_GE(saved.writtenAt, std::chrono::system_clock::to_time_t(launched));
    }
}

TEST_P(Games, LeavingWhileTheGameLoadsKeepsTheOldOne) {
    launch();
    startGame();
    playALittle();
    leaveGame();
    const Bytes saved = SudokuRunningDataMgr::getInstance()->getSudokuRunningData(SudokuType::Standard);

    // Starts a new game of the same variant and leaves it at once. A game that has not loaded must
    // not take the slot of the one saved there.
    tap(findByName("Button_easy"));
    leaveGame();
    // Gives a late load the time to arrive, in case it could still open its page or write to the
    // slot.
    advance(2);
    EXPECT_TRUE(page<IVariantChooser>());
    EXPECT_FALSE(isGameRunning());
    EXPECT_EQ(SudokuRunningDataMgr::getInstance()->getSudokuRunningData(SudokuType::Standard), saved);
}

TEST_P(Games, APuzzleThatCannotBeHadReturnsToThePageBefore) {
    launch();
    // The collection has no puzzle at level -1, so the game page has nothing to show and must give
    // way to the menu.
    LayerMgr::getInstance()->startSudoku(SudokuType::Sudoku17, SudokuDifficulty::Easy, -1, SudokuGameMode::Collection);
    EXPECT_TRUE(runUntil([] { return page<SudokuMainMenu>() != nullptr; }));
    EXPECT_FALSE(isGameRunning());
}

TEST_P(Games, AGeneratedGameOutlivesTheProgramAlsoAfterARestartButATypedOneDoesNot) {
    launch();
    startGiven(&LayerMgr::startSudokuByInput);
    // A typed puzzle is not kept as a running game, so this launch ends on the menu.
    relaunch();
    ASSERT_TRUE(page<SudokuMainMenu>());

    startGiven(&LayerMgr::startSudokuByGenerator);
    finish();
    tapText(texts().getTextOfNewGame());
    // "New game" leads nowhere from a given puzzle: the window has to stay open, with its restart
    // button still in reach.
    ASSERT_TRUE(find<IXResultLayer>());
    tapText(texts().getTextOfRestartLevel());
    EXPECT_TRUE(showsText(page<ILayer>()->getTitle()));
    // Leaves two of the three gaps open. After the relaunch a count of 2 means that the play was
    // kept, where a fresh puzzle would have 3.
    solve(2);

    relaunch();
    waitForGame();
    EXPECT_EQ(unsolvedCells().size(), 2U);
}

TEST_P(Games, ACollectionAdvancesOnlyByTheLevelReached) {
    const SudokuType type = SudokuType::CollectionEasy;
    const auto reached = [type] { return SudokuCollectionDataMgr::getInstance()->getCollectionCurLevel(type); };
    launch();

    // Starts the last level while the player has reached the first. Solving it must not move the
    // progress, so "New game" then opens level 1.
    startLevel(type, SudokuCollectionDataMgr::getInstance()->getCollectionLevelCount(type));
    finish();
    EXPECT_EQ(reached(), 1);

    tapText(texts().getTextOfNewGame());
    EXPECT_EQ(waitForGame().getLevel(), 1);
    EXPECT_TRUE(isGameRunning());
    // This time the solved level is the one reached, so the progress moves from 1 to 2.
    finish();
    tapText(texts().getTextOfNewGame());
    EXPECT_EQ(waitForGame().getLevel(), 2);

    relaunch();
    EXPECT_EQ(waitForGame().getLevel(), 2);
    EXPECT_EQ(reached(), 2);
}

TEST_P(Games, TheOtherCollectionsKeepTheirOwnProgress) {
    launch();
    startLevel(SudokuType::Sudoku17, 1);
    finish();
    pressBack();
    startLevel(SudokuType::Hardest, 1);
    finish();
    // Read after the end of the game, when it is the time that the result was stored with.
    const int time = gamePage().getSpentTime();

    relaunch();
    // The two collections keep different things: for Sudoku17 the level moves on to 2, for Hardest
    // the time spent is stored under its own key.
    EXPECT_EQ(SudokuMgr::getInstance()->getSudoku17CurLevel(), 2);
    EXPECT_EQ(DataBaseSupport::getInstance()->getKeyValue("hardest_sudoku_spent_time"), std::to_string(time));
}

/// The looks that show a lesson's technique and its description.
using Lessons = Games;

TEST_P(Lessons, ANewGameAfterALessonTrainsTheSameTechnique) {
    // The lesson's description is the first thing that it shows.
    const auto begin = [this](SudokuSkillType skill) {
        waitForGame();
        require(runUntil([&] { return showsText(HintString::getInstance()->getDescOfSkillTrain(skill)); }),
                "the description of the lesson");
        settle();
        // Closes the description and leaves the lesson itself open.
        pressBack();
    };
    launch();
    for (const SudokuSkillType skill : TrainingSkills) {
        const std::string& name = HintString::getInstance()->getSudokuSkillName(skill);
        // In training mode the argument for the level carries the number of the technique.
        LayerMgr::getInstance()->startSudoku(SudokuType::Standard, SudokuDifficulty::Unrated, static_cast<int>(skill),
                                             SudokuGameMode::Training);
        begin(skill);
        // Solves the lesson by applying its own hints one after another. A lesson that runs out of
        // hints fails the test, which would otherwise loop without end.
        while (!gamePage().isCompleted())
            if (const std::unique_ptr<IHint> hint = sudokuGame().getHint())
                sudokuGame().applyHint(*hint);
            else
                FAIL() << "no hint in a lesson of " << name;
        require(runUntil([this] { return showsText(texts().getTextOfNewGame()); }), "the end of the lesson");
        settle();
        ASSERT_TRUE(showsText(name));

        tapText(texts().getTextOfNewGame());
        begin(skill);
        // Asks the new game itself, since the name on the page could be right while another
        // technique is trained.
        EXPECT_EQ(sudokuGame().getSkill(), skill) << "after a lesson of " << name;
        EXPECT_TRUE(showsText(name));
        leaveGame();
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, Games, testing::ValuesIn(test::testLooks()), test::lookName);
// `Lessons` is an alias of the fixture, but the test macros go by the name as written, so it forms
// a suite of its own that can run in fewer looks.
INSTANTIATE_TEST_SUITE_P(Looks, Lessons, testing::Values(test::TestLook::Modern, test::TestLook::Paper),
                         test::lookName);

} // namespace
} // namespace tilvaro
