/*
 * Plays whole games on a simulated screen and checks how page, controller, board, keypad, toolbar
 * and hint budget act together. Most tests bring up a game with play, playGenerated or openPage,
 * then tap cells, keys and tools, let seconds pass, and read the cells, the visible texts and the
 * `events` list, where reports such as "loaded" or "solved" arrive in order. Loading and
 * completing are not immediate, so tests wait for the report before going on. Settings live in a
 * shared manager, which is why the fixture sets the keypad type before each test.
 */
#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ColorMgrModern.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Text/Label.h"
#include "Generator/SudokuMgr.h"
#include "Hint/IHint.h"
#include "SudokuUI/Controls/HintBudget.h"
#include "SudokuUI/Controls/ICalculatorKeyboard.h"
#include "SudokuUI/Controls/IToolbarLayer.h"
#include "SudokuUI/Controls/PanelKeyboard.h"
#include "SudokuUI/Game/IGamePage.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/SudokuLED/LEDNumberItem.h"
#include "Tests/Support/Game/GameScreenTest.h"
#include "XUI/Interface/IXPopSettingLayer.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using testing::ElementsAre;

const StringMgr& texts() {
    return *StringMgr::getInstance();
}

class GameControllerTest : public test::GameScreenTest {
protected:
    explicit GameControllerTest(test::TestLook look = test::TestLook::Modern) : GameScreenTest(look) {
        // One test switches to the double keypad, and SettingMgr is shared, so the type is set
        // anew for each test and does not depend on their order.
        SettingMgr::getInstance()->setKeyboardType(KeyboardType::Single);
    }

    CellState stateOf(Cell cell) const { return board().getSudokuItem(cell)->getCellState(); }
    IToolbarLayer& toolbar() const { return *game().getToolbar(); }
    // The cast assumes a PanelKeyboard, and the code has to be on the keypad now shown: codes
    // built on KeyCode::Number and KeyCode::Note are used after the switch to the double keypad,
    // plain digits before it.
    IKeyItem& key(int code) const { return *dynamic_cast<PanelKeyboard&>(*game().getKeyboard()).getKeyItem(code); }

    /// The digit and, if it is shown, the count.
    std::vector<std::string> textsOn(int code) const {
        std::vector<std::string> shown;
        for (engine::Node* child : key(code).getChildren())
            if (const auto* label = dynamic_cast<engine::Label*>(child); label && label->isVisible())
                shown.push_back(label->getText());
        return shown;
    }

    void passSeconds(int seconds) {
        // Passes the time in steps of one second and not in one long jump, which gives the game a
        // frame at each second.
        for (int i = 0; i < seconds; ++i)
            screen.stepBy(1);
    }
};

/// The shared controller in each look.
using GameController = test::EachLook<GameControllerTest>;
/// What the modern look draws.
using ModernGameController = GameControllerTest;

TEST_P(GameController, KeysAndToolsEditTheSelectedCellAndTheCountsFollow) {
    play();
    const Cell cell = openCells().front();
    EXPECT_EQ(game().getKeyboard()->getKeyboardMode(), KEYBOARD_MODE::Select);
    // The second text is how many 4s are still to be placed. Entering one lowers it from 7 to 6.
    // Turning that number into a note raises it back to 7, as notes do not count.
    EXPECT_THAT(textsOn(4), ElementsAre("4", "7"));

    enter(cell, 4);
    EXPECT_EQ(game().getKeyboard()->getKeyboardMode(), KEYBOARD_MODE::Input);
    EXPECT_EQ(stateOf(cell), CellState::number(4));
    EXPECT_THAT(textsOn(4), ElementsAre("4", "6"));

    tapTool(texts().getTextOfChangeKeyboard());
    EXPECT_EQ(SettingMgr::getInstance()->getKeyboardType(), KeyboardType::Double);
    tapKey(KeyCode::Note + 4);
    EXPECT_EQ(stateOf(cell), CellState::notes({4}));
    EXPECT_THAT(textsOn(KeyCode::Number + 4), ElementsAre("4", "7"));

    tapTool(texts().getTextOfErase());
    EXPECT_TRUE(stateOf(cell).digits.empty());
    // The two undos take back the erase and the change to a note, in that order. A third, further
    // down, takes back the 4 itself, and so the no-record tip is due at the fourth and not before.
    tapTool(texts().getTextOfUndo());
    tapTool(texts().getTextOfUndo());
    EXPECT_EQ(stateOf(cell), CellState::number(4));
    EXPECT_THAT(textsOn(KeyCode::Number + 4), ElementsAre("4", "6"));

    game().showNumberCount(false);
    EXPECT_THAT(textsOn(KeyCode::Number + 4), ElementsAre("4"));
    tapTool(texts().getTextOfUndo());
    EXPECT_FALSE(shows(texts().getTextOfTipNoRecord()));
    tapTool(texts().getTextOfUndo());
    EXPECT_TRUE(shows(texts().getTextOfTipNoRecord()));
}

TEST_F(ModernGameController, ATapShowsInTheNextFrame) {
    play();
    const Cell cell = openCells().front();
    const engine::Vec2 center = screen.centerOf(*board().getSudokuItem(cell));
    // Looks along one row of pixels through the middle of the cell, up to `reach` to each side. A
    // reach of 45 gets to the frame of the current cell, while 25 stays inside it and so finds
    // just the digit.
    const auto inputColorWithin = [&](int reach) {
        const engine::Image picture = screen.screenshot();
        for (int dx = -reach; dx <= reach; ++dx)
            if (picture.at(static_cast<int>(center.x) + dx, picture.height() - static_cast<int>(center.y)) ==
                ColorMgrModern::Input)
                return true;
        return false;
    };
    ASSERT_FALSE(inputColorWithin(45));
    screen.press(center);
    EXPECT_TRUE(inputColorWithin(45)) << "the frame of the current cell";
    screen.release();

    screen.press(screen.centerOf(key(board().getAnswer(cell))));
    ASSERT_FALSE(inputColorWithin(25));
    screen.release();
    EXPECT_TRUE(inputColorWithin(25)) << "the digit";
}

TEST_P(GameController, TheKeysOfThe8x8BoardKeepNoCounts) {
    playGenerated(SudokuType::Sudoku8);
    for (const int digit : DigitSet::all())
        EXPECT_THAT(textsOn(digit), ElementsAre(std::to_string(digit)));
}

TEST_P(GameController, AHeldKeyHighlightsItsDigitInsteadOfEnteringIt) {
    play();
    tapTool(texts().getTextOfChangeKeyboard());
    const Cell cell = openCells().front();
    // Holds a key for 1.1 s and returns the highlighted number and note. A number key gives (5,
    // 5), as it lights numbers and notes alike, and a note key gives (0, 6). Sliding off the key
    // or a cancelled touch gives (0, 0). The cell stays empty in all four cases.
    const auto hold = [&](int code, const std::function<void()>& interrupt) {
        tapCell(cell);
        screen.press(screen.centerOf(key(code)));
        interrupt();
        screen.advance(1.1);
        screen.release();
        EXPECT_TRUE(stateOf(cell).digits.empty());
        return std::pair{board().getSelectNum(), board().getSelectNote()};
    };

    EXPECT_EQ(hold(KeyCode::Number + 5, [] {}), std::pair(5, 5));
    EXPECT_EQ(hold(KeyCode::Note + 6, [] {}), std::pair(0, 6));
    EXPECT_EQ(hold(KeyCode::Note + 7, [&] { screen.moveTo({0, 0}); }), std::pair(0, 0));
    EXPECT_EQ(hold(KeyCode::Note + 8, [] { engine::stage().touch(engine::TouchPhase::Cancelled, {}); }),
              std::pair(0, 0));
}

TEST_F(ModernGameController, TheLEDKeypadShowsItsCountsAsOneFigure) {
    screen.scene().addChild(ISudokuKeyboard::createKeyboard(Look::Modern, SudokuType::LED));
    auto& keypad = *screen.find<PanelKeyboard>();
    const auto figuresWithCount = [&](int count) {
        // The count gets a single figure, so the sign is dropped and anything past 9 shows as 9:
        // -2 gives 2 and -40 gives 9. A count of 0 leaves only the digit 3 of the key itself.
        keypad.setKeyNumCount(3, count);
        std::vector<int> figures;
        for (const LEDNumberItem* figure : screen.findAll<LEDNumberItem>())
            if (figure->getParent() == keypad.getKeyItem(3))
                figures.push_back(figure->getNumber());
        return figures;
    };
    EXPECT_THAT(figuresWithCount(-2), ElementsAre(2, 3));
    EXPECT_THAT(figuresWithCount(-40), ElementsAre(9, 3));
    EXPECT_THAT(figuresWithCount(0), ElementsAre(3));
}

TEST(KeypadTableTest, KnowsWhichTypesHaveAKeypadAndHowHighItsCountsGo) {
    using enum SudokuType;
    struct Case {
        SudokuType type;
        std::optional<int> game;
        std::optional<int> calculator;
    };
    // Only the first entry names Case, and the compiler takes the type of the list from it. An
    // empty optional means no keypad of that kind, unlike the 0 of Sudoku8, which has a keypad
    // without counts.
    for (const auto& [type, game, calculator] : {Case{Standard, 9, 9},
                                                 {Killer, 9, {}},
                                                 {AntiKnight, 9, 9},
                                                 {WindMill, 12, {}},
                                                 {Multi2, 14, 14},
                                                 {Multi2Layout4, 12, 12},
                                                 {Multi3Layout1, {}, 25},
                                                 {Sudoku8, 0, {}},
                                                 {Unknown, {}, {}}}) {
        EXPECT_EQ(ISudokuKeyboard::getMaxKeyNumCount(type), game) << static_cast<int>(type);
        EXPECT_EQ(ICalculatorKeyboard::getMaxKeyNumCount(type), calculator) << static_cast<int>(type);
    }
}

TEST_P(GameController, ALoadThatBringsNoPuzzleLeavesThePageWithATip) {
    // Declared out here so that the ticket of the rival request outlives the function that fills
    // it.
    GenerationTicket rival;
    const std::map<std::string, std::function<void()>> failures{
        {"no such level",
         [&] { openPage(SudokuType::Sudoku17, SudokuGameMode::Collection).loadLevel(-5, report("loaded")); }},
        {"no such board", [&] { openPage(SudokuType::Unknown).loadLevel(0, report("loaded")); }},
        {"refused by the board", [&] { openPage(SudokuType::Killer).loadLevelByInput({}, {}, report("loaded")); }},
        {"overtaken",
         [&] {
             openPage().loadLevel(0, report("loaded"));
             rival = SudokuMgr::getInstance()->generateSudoku({}, [](const PuzzleData&) {});
         }},
    };
    for (const auto& [name, load] : failures) {
        SCOPED_TRACE(name);
        load();
        ASSERT_TRUE(waitFor("cancelled"));
        // The extra half second gives a late report the chance to arrive. Exactly one "cancelled"
        // is allowed, so a load that fails must not report "loaded" as well.
        screen.advance(0.5);
        EXPECT_THAT(events, ElementsAre("cancelled"));
        EXPECT_TRUE(shows(texts().getTextOfTipUnknowError()));
        EXPECT_FALSE(page->isReady());
        EXPECT_FALSE(page->getSudokuData(RecordTag::Save));
    }
}

TEST_P(GameController, ASavedGameComesBackAsItWasLeft) {
    for (const SudokuType type : {SudokuType::X, SudokuType::Killer, SudokuType::WindMill, SudokuType::Multi2}) {
        SCOPED_TRACE(static_cast<int>(type));
        playGenerated(type);
        const std::vector<Cell> cells = openCells();
        tapCell(cells.front());
        tapTool(texts().getTextOfHint());
        const std::vector<CellState> beforeTheNotes = board().getCellStates();
        // The second digit turns the first into a note, which makes two steps on record. The two
        // undos at the end of the round have to take both back and leave the hint in place.
        enter(cells.back(), 1);
        enter(cells.back(), 2);
        passSeconds(65);
        const GameRecord saved = page->getSudokuData(RecordTag::Save).value();
        const std::vector<CellState> states = board().getCellStates();
        // A hint takes 120 s to refill, so after 65 s there are still two of three, and the
        // seconds gathered so far have to come back too. The tolerance of 1 allows for a tick
        // during the restore.
        const int refill = game().getHintBudget().getTimeCount();

        restore(GameRecord::fromStored(saved.toStored()).value());
        EXPECT_EQ(board().getCellStates(), states);
        EXPECT_EQ(board().getSelectedCell(), cells.back());
        EXPECT_TRUE(shows("00:01:05"));
        EXPECT_EQ(page->getUseHint(), 1);
        EXPECT_EQ(game().getHintBudget().getHintCount(), 2);
        EXPECT_NEAR(game().getHintBudget().getTimeCount(), refill, 1);

        tapTool(texts().getTextOfUndo());
        tapTool(texts().getTextOfUndo());
        EXPECT_EQ(board().getCellStates(), beforeTheNotes);
    }
}

TEST_P(GameController, ADamagedSaveIsRefusedAndChangesNothing) {
    play();
    passSeconds(9);
    const GameRecord sound = page->getSudokuData(RecordTag::Save).value();
    // Each entry spoils one thing in a save that is otherwise sound. The hint block, for one,
    // holds three 32-bit values, which is 12 bytes, so 16 bytes are one value too many.
    const std::map<std::string, void (*)(GameRecord&)> damages{
        {"a result", [](GameRecord& record) { record.tag = RecordTag::Result; }},
        {"another variant", [](GameRecord& record) { record.type = SudokuType::X; }},
        {"unknown block", [](GameRecord& record) { record.setBlock("other", {1}); }},
        {"long hint block", [](GameRecord& record) { record.setBlock(RecordBlock::Hints, Bytes(16)); }},
        {"huge puzzle", [](GameRecord& record) { record.setBlock(RecordBlock::Puzzle, Bytes(9000)); }},
        {"no answer", [](GameRecord& record) { record.setBlock(RecordBlock::Answer, {}); }},
    };
    openPage();
    for (const auto& [name, damage] : damages) {
        GameRecord record = sound;
        damage(record);
        EXPECT_FALSE(page->restoreGame(record, report("loaded"))) << name;
    }
    EXPECT_EQ(std::ranges::count_if(
                  screen.logLines(),
                  [](const std::string& line) { return line.starts_with("Refused a saved game of SudokuStandard: "); }),
              std::ssize(damages));
    screen.advance(2);
    EXPECT_THAT(events, ElementsAre());
    EXPECT_EQ(page->getSpentTime(), 0);
    EXPECT_FALSE(page->getSudokuData(RecordTag::None));
}

TEST_P(GameController, ACountOfASaveThatNoGameReachesIsNamedAndReadsAsANewGames) {
    play();
    tapCell(openCells().front());
    tapTool(texts().getTextOfHint());
    passSeconds(9);
    const GameRecord sound = page->getSudokuData(RecordTag::Save).value();
    // The second value is the number of hints left, the third the seconds gathered towards the
    // next one.
    const auto hints = [](std::int32_t left, std::int32_t seconds) {
        return [left, seconds](GameRecord& record) {
            record.setBlock(RecordBlock::Hints, packValues<std::int32_t>(std::array{1, left, seconds}));
        };
    };
    struct Case {
        std::function<void(GameRecord&)> damage;
        std::string line; ///< after "Refused the "
        int hintsLeft, refill, hintsUsed;
        std::int64_t seconds;
    };
    // The sound save has one hint used, two left, and 9 s both played and gathered towards a hint.
    // A value out of range is replaced by that of a new game and the others are kept. With 7 hints
    // left the count becomes 3, and the refill reads 0 and not 5, because a full budget gathers no
    // time.
    for (const auto& [damage, line, hintsLeft, refill, hintsUsed, seconds] : std::initializer_list<Case>{
             {hints(7, 5), "hints left of a saved game of SudokuStandard: 7 is out of range, and reads as 3", 3, 0, 1,
              9},
             {hints(-1, 5), "hints left of a saved game of SudokuStandard: -1 is out of range, and reads as 3", 3, 0, 1,
              9},
             {hints(1, 500),
              "seconds towards a hint of a saved game of SudokuStandard: 500 is out of range, and reads as 0", 1, 0, 1,
              9},
             {[](GameRecord& record) { record.hintsUsed = -4; },
              "hints used of a saved game of SudokuStandard: -4 is out of range, and reads as 0", 2, 9, 0, 9},
             {[](GameRecord& record) { record.spentTime = 5'000'000'000; },
              "seconds of a saved game of SudokuStandard: 5000000000 is out of range, and reads as 0", 2, 9, 1, 0},
         }) {
        SCOPED_TRACE(line);
        GameRecord record = sound;
        damage(record);
        const std::size_t logged = screen.logLines().size();
        restore(record);
        const std::vector<std::string> log = screen.logLines();
        EXPECT_THAT(std::vector(log.begin() + static_cast<std::ptrdiff_t>(logged), log.end()),
                    ElementsAre("Refused the " + line));
        EXPECT_EQ(game().getHintBudget().getHintCount(), hintsLeft);
        EXPECT_NEAR(game().getHintBudget().getTimeCount(), refill, 1);
        EXPECT_EQ(page->getUseHint(), hintsUsed);
        EXPECT_EQ(page->getSpentTime(), seconds);
    }
}

TEST_P(GameController, ASwitchSetWhileLoadingTakesEffect) {
    const Grid puzzle = parseGrid(EasyPuzzle).value();
    openPage().loadLevelByInput(blockOf(puzzle), blockOf(puzzle), report("loaded"));
    // Both switches are set before the load has finished. The cell {1, 5} holds the same digit as
    // {0, 0}, so it lights up if the setting has reached the board.
    game().highlightSameNumbers(true);
    game().showNumberCount(true);
    ASSERT_TRUE(waitFor("loaded"));

    tapCell({0, 0});
    EXPECT_TRUE(board().getSudokuItem({1, 5})->isItemHighLight());
    EXPECT_THAT(textsOn(5), ElementsAre("5", "6"));
}

TEST_P(GameController, PausingStopsTheClockAndTheInput) {
    play();
    const Cell cell = openCells().front();
    tapCell(cell);
    passSeconds(3);
    game().pauseGame();
    passSeconds(5);
    tapKey(1);
    EXPECT_TRUE(stateOf(cell).digits.empty());
    EXPECT_TRUE(shows("00:00:03"));

    game().resumeGame();
    passSeconds(2);
    tapKey(1);
    EXPECT_EQ(stateOf(cell), CellState::number(1));
    EXPECT_EQ(page->getSpentTime(), 5);
}

TEST_P(GameController, AChallengeThatIsLostCannotStillBeWon) {
    play(EasyPuzzle, SudokuGameMode::Challenge);
    // Timing is off while the board is filled in, so that the solving cannot use up the limit.
    game().enableTiming(false);
    solve(1);
    const Cell last = openCells().front();
    tapCell(last);
    // The hint is fetched before time runs out, so that it can be applied afterwards, when it must
    // no longer fill the last cell.
    const std::unique_ptr<IHint> hint = game().getHint();

    game().setSudokuChallengeTime(3);
    game().resumeGame();
    // After 3 s the clock reads zero but the game is still on; it is lost with the tick after
    // that.
    passSeconds(3);
    EXPECT_TRUE(shows("00:00:00"));
    EXPECT_THAT(events, ElementsAre("loaded"));
    passSeconds(1);
    EXPECT_THAT(events, ElementsAre("loaded", "time up"));

    game().resumeGame();
    tapKey(board().getAnswer(last));
    game().applyHint(*hint);
    screen.advance(4);
    EXPECT_THAT(openCells(), ElementsAre(last));
    EXPECT_THAT(events, ElementsAre("loaded", "time up", "game over"));

    page->restartCurrentLevel();
    enter(last, 1);
    EXPECT_TRUE(shows("00:00:03"));
    EXPECT_EQ(stateOf(last), CellState::number(1));
}

TEST_P(GameController, RevealsSpendHintsWhichRefillWithTime) {
    playGenerated(SudokuType::X);
    const std::vector<Cell> cells = openCells();
    const auto hintSays = [&](const std::string& tip) {
        tapTool(texts().getTextOfHint());
        return shows(tip);
    };

    EXPECT_TRUE(hintSays(texts().getTextOfTipSelectItemFirst()));
    for (int i = 0; i < HintBudget::MaxHints; ++i) {
        EXPECT_EQ(game().getHintBudget().getHintCount(), HintBudget::MaxHints - i);
        tapCell(cells[i]);
        tapTool(texts().getTextOfHint());
        EXPECT_EQ(stateOf(cells[i]), CellState::number(board().getAnswer(cells[i]), CellOwner::Hinted));
        // A revealed cell is refused as such while hints are left. After the third reveal none
        // are, and that tip takes its place.
        EXPECT_TRUE(hintSays(i < 2 ? texts().getTextOfTipItemCannotModify() : texts().getTextOfTipNotReady()));
    }

    // 4 and 121 lie outside the ranges and have no effect: after 119 s there is still no hint, and
    // the next second brings the first one. The 400 s after that would do for three more, but the
    // count stops at 3 and the seconds at 0.
    game().getHintBudget().setHintCount(4);
    game().getHintBudget().setTimeCount(121);
    passSeconds(119);
    EXPECT_EQ(game().getHintBudget().getHintCount(), 0);
    passSeconds(1);
    EXPECT_EQ(game().getHintBudget().getHintCount(), 1);
    passSeconds(400);
    EXPECT_EQ(game().getHintBudget().getHintCount(), 3);
    EXPECT_EQ(game().getHintBudget().getTimeCount(), 0);

    game().getHintBudget().setHintCount(1);
    game().restartGame();
    EXPECT_EQ(openCells(), cells);
    EXPECT_EQ(game().getHintBudget().getHintCount(), 3);
    EXPECT_EQ(page->getSpentTime(), 0);
    // Restarting empties the revealed cells and refills the budget, but the hints used keep their
    // count.
    EXPECT_EQ(page->getUseHint(), 3);
}

TEST_P(GameController, HintsSolveTheRealBoardAndOneUndoTakesEachBack) {
    for (const bool autoRemove : {false, true}) {
        SettingMgr::getInstance()->setAutoRemoveCandidates(autoRemove);
        play(HardPuzzle);
        const Cell wrong = openCells().front();
        // This always differs from the answer: 4 becomes 5 and 9 becomes 1. The hints have to cope
        // with a wrong digit on the board.
        enter(wrong, board().getAnswer(wrong) % 9 + 1);

        while (!page->isCompleted()) {
            const std::vector<CellState> before = board().getCellStates();
            const std::unique_ptr<IHint> hint = game().getHint();
            ASSERT_TRUE(hint);
            SCOPED_TRACE(static_cast<int>(hint->getHintType()));
            game().applyHint(*hint);
            const std::vector<CellState> after = board().getCellStates();
            // A hint that changes nothing would keep the loop going without end.
            ASSERT_NE(after, before);
            if (page->isCompleted())
                break;

            // The same hint is applied, undone and applied again, and has to give the same cells
            // both times, whether or not notes are struck automatically.
            game().onUndo();
            ASSERT_EQ(board().getCellStates(), before);
            game().applyHint(*hint);
            ASSERT_EQ(board().getCellStates(), after);
        }
    }
}

TEST_P(GameController, FillingInAllNotesAsksBeforeOverwritingThePlayers) {
    play(HardPuzzle);
    std::unique_ptr<IHint> hint;
    while ((hint = game().getHint())->getHintType() != HINT_TYPE::AllNotes)
        game().applyHint(*hint);
    const Cell noted = openCells().front();
    // Entering nine digits in turn leaves all nine as notes, a set that a computed fill does not
    // give to a cell with numbers around it. That tells kept notes from overwritten ones.
    for (const int digit : DigitSet::all())
        enter(noted, digit);

    // Either answer fills the cells without notes; only the player's own are at stake. The undo at
    // the end of the round has to take back the whole fill, so that Yes starts from the same board
    // as No.
    for (const bool overwrite : {false, true}) {
        game().applyHint(*hint);
        screen.advance(0.5);
        tapText(overwrite ? texts().getTextOfYes() : texts().getTextOfNo());
        EXPECT_EQ(stateOf(noted).digits != DigitSet::all(), overwrite);
        EXPECT_FALSE(stateOf(openCells().back()).digits.empty());
        EXPECT_FALSE(shows(texts().getTextOfYes()));
        game().onUndo();
        EXPECT_TRUE(stateOf(openCells().back()).digits.empty());
    }
}

TEST_P(GameController, SolvingStopsTheClockAndLeavesTwoPicturesAndAResult) {
    play();
    // Both areas are noted now, because no open cell is left to ask for once the board is solved.
    const engine::Rect filled = board().getSudokuItem(openCells().front())->getBoundingBox();
    const engine::Rect given = board().getSudokuItem({0, 0})->getBoundingBox();
    solve();
    EXPECT_THAT(events, ElementsAre("loaded", "solved"));
    const int spent = page->getSpentTime();
    bool handled = false;
    layer().onBack(handled);
    EXPECT_FALSE(shows(texts().getTextOfExitConfirmTitle()));
    ASSERT_TRUE(waitFor("completed"));

    const engine::Image& solved = game().getSudokuImageWithAnswer();
    const engine::Image& unsolved = game().getSudokuImageWithoutAnswer();
    // Compares the two pictures along the middle row of pixels of a cell. This works because a
    // picture is as wide as the board, one pixel per unit, which is asserted before the first use.
    const auto differIn = [&](const engine::Rect& area) {
        for (auto x = static_cast<int>(area.minX()); x < static_cast<int>(area.maxX()); ++x)
            if (const int row = solved.height() - static_cast<int>(area.center().y);
                solved.at(x, row) != unsolved.at(x, row))
                return true;
        return false;
    };
    ASSERT_EQ(solved.width(), static_cast<int>(look.boardSide()));
    EXPECT_TRUE(differIn(filled));
    EXPECT_FALSE(differIn(given));

    const GameRecord result = page->getSudokuData(RecordTag::Result).value();
    EXPECT_EQ(result.spentTime, spent);
    EXPECT_EQ(result.mode, SudokuGameMode::Practise);
    EXPECT_TRUE(BoardData::fromResult(SudokuType::Standard, result));

    page->newGame(report("next"));
    ASSERT_TRUE(waitFor("next"));
    const Cell cell = openCells().front();
    enter(cell, 1);
    EXPECT_EQ(stateOf(cell), CellState::number(1));
    EXPECT_EQ(screen.findAll<ISudokuGame>().size(), 1);
}

TEST_P(GameController, ASwitchOfTheGameMenuActsAtOnceAndRestartingAsksFirst) {
    play();
    const Cell cell = openCells().front();
    enter(cell, 4);
    bool handled = false;
    layer().onMore(handled);
    screen.advance(0.5);
    // The setting is stored first, as the callback gets nullptr and so is told no value.
    SettingMgr::getInstance()->setShowNumberCount(false);
    screen.find<IXPopSettingLayer>()->_numberCountCallback(nullptr);
    EXPECT_THAT(textsOn(4), ElementsAre("4"));

    tapText(texts().getTextOfRestart());
    screen.advance(0.5);
    EXPECT_FALSE(screen.find<IXPopSettingLayer>());
    EXPECT_EQ(stateOf(cell), CellState::number(4));
    tapText(texts().getTextOfConfirm());
    EXPECT_TRUE(stateOf(cell).digits.empty());
}

TEST_P(GameController, BackAsksFirstAndLeavesOnlyOnce) {
    play();
    bool handled = false;
    // Cancel comes first and must leave the events as they were. Confirm then leaves the page, and
    // a further back neither asks nor reports again.
    for (const std::string& answer : {texts().getTextOfCancel(), texts().getTextOfConfirm()}) {
        EXPECT_THAT(events, ElementsAre("loaded"));
        layer().onBack(handled);
        screen.advance(0.5);
        tapText(answer);
    }
    layer().onBack(handled);
    EXPECT_FALSE(shows(texts().getTextOfExitConfirmTitle()));
    EXPECT_THAT(events, ElementsAre("loaded", "left"));
}

/// A game of a variant finished by typing its last cell, in every look, the classic look's own game too.
class FinishedGame : public GameControllerTest,
                     public testing::WithParamInterface<std::tuple<test::TestLook, SudokuType>> {
protected:
    FinishedGame() : GameControllerTest(std::get<test::TestLook>(GetParam())) {}
    static SudokuType type() { return std::get<SudokuType>(GetParam()); }

    /// A record on a board of its own, which nobody has touched, as the history shows it: with the answer and without.
    std::pair<engine::Image, engine::Image> picturesOf(const GameRecord& record) {
        ISudokuLayer* fresh = ISudokuLayer::createSudokuLayer(type(), Look::Modern);
        screen.scene().addChild(fresh);
        fresh->createLayerLaszy({});
        // The board is not complete when createLayerLaszy returns, so frames have to run until it
        // says so, and only then is the record loaded.
        EXPECT_TRUE(screen.runUntil([fresh] { return fresh->isSudokuLayerCreateCompleted(); }));
        EXPECT_TRUE(fresh->setResultData(record));
        screen.advance(1);
        engine::Image solved = engine::capture(*fresh);
        // The solved picture is taken first, since hiding the player's digits changes the board
        // itself.
        fresh->showInput(false);
        return {std::move(solved), engine::capture(*fresh)};
    }

    /// The pixels that differ by more than the grain of the paper.
    static int differing(const engine::Image& first, const engine::Image& second) {
        // A pixel counts when one of its four channels is more than 8 apart: 100 against 108
        // passes, 100 against 109 counts. Both images must have the same size, as the loops follow
        // the first.
        constexpr int Grain = 8;
        int count = 0;
        for (int row = 0; row < first.height(); ++row)
            for (int column = 0; column < first.width(); ++column) {
                const engine::Color a = first.at(column, row);
                const engine::Color b = second.at(column, row);
                count += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b),
                                   std::abs(a.a - b.a)}) > Grain;
            }
        return count;
    }
};

TEST_P(FinishedGame, LeavesPicturesOfTheBoardWithoutItsSelection) {
    playGenerated(type());
    solve(1);
    const Cell last = openCells().front();
    tapCell(last);
    screen.advance(1);
    tapKey(KeyCode::Single + board().getAnswer(last));
    ASSERT_TRUE(waitFor("completed"));
    EXPECT_EQ(board().getSelectedCell(), NoCell);
    for (const ISudokuItem* item : board().getAllSudokuItem())
        EXPECT_FALSE(item->isCurItem() || item->isItemHighLight() || item->isItemSelected());

    const auto [solved, given] = picturesOf(page->getSudokuData(RecordTag::Result).value());
    for (const auto& [shown, atRest] : {std::pair{&game().getSudokuImageWithAnswer(), &solved},
                                        std::pair{&game().getSudokuImageWithoutAnswer(), &given}}) {
        ASSERT_EQ(shown->width(), atRest->width());
        ASSERT_EQ(shown->height(), atRest->height());
        EXPECT_EQ(differing(*shown, *atRest), 0);
    }
}

// Each look is combined with each of the three variants. The test name joins the two with an
// underscore, as only letters, digits and underscores are allowed there.
INSTANTIATE_TEST_SUITE_P(Variants, FinishedGame,
                         testing::Combine(testing::ValuesIn(test::boardTestLooks()),
                                          testing::Values(SudokuType::Killer, SudokuType::Jigsaw, SudokuType::Window)),
                         [](const auto& info) {
                             return test::nameOf(std::get<test::TestLook>(info.param)) + "_" +
                                    ConfigStringMgr::getSudokuID(std::get<SudokuType>(info.param));
                         });

INSTANTIATE_TEST_SUITE_P(Looks, GameController, testing::ValuesIn(test::testLooks()), test::lookName);

} // namespace
} // namespace tilvaro
