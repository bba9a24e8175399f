/*
 * Plays through the lab's tools: the calculator, the generator and the editor. Their searches run
 * as tasks on a worker, so a test usually taps, calls finishWork() and then reads the board.
 * BusyWorker blocks that worker, which holds a search open while the test taps, types or leaves
 * the page. Boards are compared as flat lists of digits, and the results are checked with a
 * separate reference solver or against the answer that came with a generated puzzle.
 */
#include "Core/Texts/StringMgr.h"
#include "Engine/Base/Tasks.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Slider.h"
#include "Generator/SudokuMgr.h"
#include "ModernUI/Pages/ResultLayerModern.h"
#include "ModernUI/Pages/ShareLayerModern.h"
#include "ModernUI/Pages/SudokuListItem.h"
#include "ModernUI/SudokuUI/GameLayerModern.h"
#include "ModernUI/Tools/SudokuCalculatorSelectLayerModern.h"
#include "ModernUI/Tools/SudokuLabLayer.h"
#include "ModernUI/Tools/ToolPage.h"
#include "ModernUI/Widgets/LoadingAnimation.h"
#include "ModernUI/Widgets/LoadingUIModern.h"
#include "SudokuUI/Controls/IGameInfoLayer.h"
#include "SudokuUI/Controls/PanelKeyboard.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/Tools/ToolScreen.h"
#include "Tests/Support/Game/GameHarness.h"
#include "Tests/Support/Game/RivalCells.h"
#include "Tests/Support/Reference/VariantSolver.h"

#include <gmock/gmock.h>

#include <future>

namespace tilvaro {
namespace {

using namespace engine;
using testing::Each;

/// Keeps the worker busy for as long as it lives, as a very hard puzzle would.
class BusyWorker {
public:
    // Queues a task that waits until this object dies. Destroying a promise without a value makes
    // its shared state ready, which ends the wait. The object must therefore go out of scope
    // before finishWork(), which would otherwise wait for a task that cannot end.
    BusyWorker() {
        // A shared future can be copied, and so can the lambda that holds it. wait() just returns
        // when the promise is broken, where get() would throw.
        tasks::run([released = _release.get_future().share()] { released.wait(); });
    }

private:
    // Never gets a value: its destruction is the signal.
    std::promise<void> _release;
};

class Tools : public testing::Test, public test::GameHarness {
protected:
    static const StringMgr& texts() { return *StringMgr::getInstance(); }

    void openLab(Language language = Language::English) {
        launch(language);
        tapName("Button_tools");
    }

    void waitForTool() {
        // The page can be there while the loading layer still covers it, so both conditions are
        // needed before a tap.
        ASSERT_TRUE(runUntil([this] { return page<ToolPage>() && !find<LoadingUIModern>(); }));
        settle();
    }

    // The order matters: the worker has to be done first, and the step after it gives the page a
    // turn to take the result in.
    void finishWork() {
        tasks::finishAll();
        step();
    }

    // Needs an open tool page, since what is found is dereferenced unchecked.
    ISudokuLayer& toolBoard() { return *find<ToolScreen>()->getSudokuLayer(); }
    ISudokuItem& item(Cell cell) { return *toolBoard().getSudokuItem(cell); }

    // Orders the digits by buffer index, with 0 for an empty cell. The reference solver and the
    // unpacked puzzle data use the same layout, so the lists can be compared directly.
    static std::vector<int> digitsOn(const ISudokuLayer& shown) {
        std::vector<int> digits(CellCount);
        for (const Cell cell : AllCells)
            digits[cell.bufferIndex()] = shown.getSudokuItem(cell)->getNumber();
        return digits;
    }
    std::vector<int> digits() { return digitsOn(toolBoard()); }
    int filledCells() { return CellCount - static_cast<int>(std::ranges::count(digits(), 0)); }

    /// The small count on a key, which follows its digit.
    static std::string countOn(const IKeyItem& key) {
        // Each label overwrites the text of the one before, so the last one wins. A key without
        // labels gives an empty string.
        std::string text;
        for (Node* child : key.getChildren())
            if (const auto* label = dynamic_cast<Label*>(child))
                text = label->getText();
        return text;
    }
};

class Calculator : public Tools {
protected:
    void open(SudokuType type, Language language = Language::English) {
        openLab(language);
        tapText(texts().getTextOfCalculator());
        // A type further down the list needs one drag of 800 units, from 200 to 1000. There is no
        // second try, so the name must be on show by then.
        if (!showsText(texts().getSudokuName(type)))
            drag({375, 200}, {375, 1000});
        settle();
        tapText(texts().getSudokuName(type));
        waitForTool();
    }

    // Compares the value with the key's code as it is, which lets KeyCode::Erase be passed as well
    // as a digit. Some key must have that code, because the search result is dereferenced at once.
    IKeyItem& key(int digit) {
        const std::vector<IKeyItem*> keys = findAll<IKeyItem>();
        return **std::ranges::find(keys, digit, &IKeyItem::getKey);
    }

    void type(Cell cell, int digit) {
        tap(&item(cell));
        // A failed assertion returns from here before the key is tapped, so the digit cannot land
        // in another cell.
        ASSERT_EQ(toolBoard().getSelectedCell(), cell);
        tap(&key(digit));
    }

    void tapSolve() { tap(findByName("btn-hint.png")); }
    void tapClear() { tap(findByName("btn-clear.png")); }
    void tapUndo() { tap(findByName("btn-undo.png")); }

    /// Whether solving ends with that tip.
    bool solvingSays(const std::string& tip) {
        advance(2); // Earlier tips go.
        tapSolve();
        finishWork();
        return showsText(tip);
    }
};

class CalculatorOfVariant : public Calculator, public testing::WithParamInterface<SudokuType> {};

// Three boards on one page, with a clear between them: an empty one has several answers, two equal
// digits in cells that exclude each other leave none, and a generated puzzle has one.
TEST_P(CalculatorOfVariant, TellsSeveralNoneAndOneAnswer) {
    open(GetParam());

    EXPECT_TRUE(solvingSays(texts().getTextOfTipMoreThanOneAnswer()));
    // The page has filled the board by now. A full grid that keeps the variant's rules is its own
    // single answer, so the solver must return one list equal to its input; a grid that breaks
    // them would give none.
    EXPECT_EQ(reference::findAnswers({GetParam(), digits(), {}, {}}), std::vector(1, digits()));
    // One clear is enough, as nothing was typed and the digits on the board are computed ones.
    // After the failed search below it is enough too, since then there are only typed digits.
    tapClear();

    // The pair comes from the board's own rules, so the clash suits the variant under test.
    const auto [one, other] = test::rivalCells(toolBoard().rules());
    type(one, 4);
    type(other, 4);
    EXPECT_TRUE(solvingSays(texts().getTextOfTipNoAnswer()));
    EXPECT_EQ(filledCells(), 2);
    tapClear();

    PuzzleData made;
    // The ticket is held until after finishWork(), and the callback writes into made by reference,
    // so both have to outlive the work.
    const auto request = SudokuMgr::getInstance()->generateSudoku({GetParam(), SudokuDifficulty::Medium},
                                                                  [&made](const PuzzleData& data) { made = data; });
    finishWork();
    const std::vector<int> puzzle = unpackValues<std::int32_t>(made.puzzle);
    for (const Cell cell : AllCells)
        if (const int given = puzzle.at(cell.bufferIndex()); given != 0)
            type(cell, given);
    EXPECT_TRUE(solvingSays(texts().getTextOfTipCalculateCompleted()));
    EXPECT_EQ(digits(), unpackValues<std::int32_t>(made.answer));
    // Lets the tip disappear before the picture is taken.
    advance(2);
    saveScreenshot("calculator-" + std::to_string(static_cast<int>(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Each, CalculatorOfVariant,
                         testing::Values(SudokuType::Standard, SudokuType::Ring, SudokuType::AntiKnight, SudokuType::X,
                                         SudokuType::Window, SudokuType::Percent, SudokuType::Pyramid,
                                         SudokuType::XBend));

TEST_F(Calculator, ClearsTheComputedDigitsFirstAndThenEverything) {
    open(SudokuType::Standard);
    type({0, 0}, 5);
    // A key counts how often its digit is still to be placed: 9 - 1 = 8.
    EXPECT_EQ(countOn(key(5)), "8");
    ASSERT_TRUE(solvingSays(texts().getTextOfTipMoreThanOneAnswer()));

    // A computed digit can be typed over; this one then clashes with a computed one.
    const int clashing = item({8, 8}).getNumber() == 6 ? 7 : 6;
    // The digit is 6, or 7 where the solver has put a 6, so it differs from the computed one. In a
    // grid that is otherwise full and correct, a different digit has to clash.
    type({8, 8}, clashing);
    EXPECT_EQ(item({8, 8}).getSudokuItemState(), SudokuItemState::Error);

    // Removes the 79 computed digits and leaves the two typed ones. The typed digit in the corner
    // has then nothing left to clash with, so its error must go as well.
    tapClear();
    EXPECT_EQ(filledCells(), 2);
    EXPECT_EQ(item({8, 8}).getNumber(), clashing);
    EXPECT_EQ(item({8, 8}).getSudokuItemState(), SudokuItemState::Normal);

    tapClear();
    EXPECT_EQ(filledCells(), 0);
    EXPECT_EQ(countOn(key(5)), "9");
    // Clearing takes the history along, so undo has no step to go back to and says so.
    tapUndo();
    EXPECT_TRUE(showsText(texts().getTextOfTipNoRecord()));
}

TEST_F(Calculator, ReplacesErasesAndUndoesDigits) {
    open(SudokuType::Standard);
    type({2, 3}, 1);
    // The cell is still selected, so a second key replaces its digit without another tap on the
    // board.
    tap(&key(2));
    EXPECT_EQ(item({2, 3}).getCellState(), CellState::number(2));
    tap(&key(KeyCode::Erase));
    EXPECT_EQ(filledCells(), 0);
    // Takes back just the erasing: the cell returns to 2 and not to the 1 before it, and the key
    // for 2 counts 9 - 1 = 8 again.
    tapUndo();
    EXPECT_EQ(item({2, 3}).getNumber(), 2);
    EXPECT_EQ(countOn(key(2)), "8");
}

TEST_F(Calculator, StaysInUseDuringALongSearchAndDropsAnAnswerThatIsOutOfDate) {
    open(SudokuType::X);
    {
        // The search has to wait behind this task, so the page stays in its loading state until
        // the closing brace.
        const BusyWorker busy;
        tapSolve();
        advance(2);
        EXPECT_TRUE(showsText(texts().getTextOfLoading()));
        // Changes the board under the pending search. Its answer belongs to the empty board and
        // must be dropped, which leaves the 9 as the one digit.
        type({4, 4}, 9);
    }
    finishWork();
    EXPECT_EQ(filledCells(), 1);
    advance(2);
    EXPECT_FALSE(showsText(texts().getTextOfLoading()));

    {
        const BusyWorker busy;
        tapSolve();
        // Now the page itself goes away before its search is done. The late result must not
        // disturb the chooser that is on show by then.
        pressBack();
    }
    finishWork();
    EXPECT_TRUE(page<SudokuCalculatorSelectLayerModern>());
    pressBack();
    EXPECT_TRUE(page<SudokuLabLayer>());
}

class Generator : public Tools {
protected:
    void open() {
        openLab();
        tapText(texts().getTextOfGenerator());
        waitForTool();
        // Keeps the position and not the label, so that a second tap can hit the button while a
        // search runs and the caption cannot be counted on.
        _generateButton = centerOf(*findByText(texts().getTextOfGenerate()));
    }

    void slideTo(float share) {
        const Slider& slider = *find<Slider>();
        // The share is a part of the slider's width, from 0 at one end to 1 at the other, taken at
        // half its height.
        drag(centerOf(slider), slider.convertToWorldSpace(slider.getContentSize().at({share, 0.5F})));
    }

    void tapGenerate() { tap(_generateButton); }

private:
    Vec2 _generateButton;
};

TEST_F(Generator, GivesExactlyTheChosenNumberOfGivensAndOneAnswer) {
    open();
    const auto expectPuzzleOf = [this](int givens) {
        EXPECT_TRUE(showsText(std::to_string(givens)));
        tapGenerate();
        finishWork();
        EXPECT_EQ(filledCells(), givens);
        EXPECT_EQ(reference::findAnswers({SudokuType::Standard, digits(), {}, {}}).size(), 1U);
    };
    // The number that the page starts with, before the slider has been moved.
    expectPuzzleOf(26);
    // The slider covers 20 to 80 givens, so its middle stands for 20 + 0.5 * 60 = 50.
    for (const auto& [share, givens] : {std::pair{1.0F, 80}, {0.5F, 50}, {0.0F, 20}}) {
        slideTo(share);
        expectPuzzleOf(givens);
    }
}

TEST_F(Generator, IsCancelledByASecondTapOrByLeaving) {
    open();
    {
        // With the worker blocked the request cannot finish early, so the second tap is certain to
        // meet it unfinished.
        const BusyWorker busy;
        tapGenerate();
        EXPECT_TRUE(find<LoadingAnimation>());
        saveScreenshot("generator-busy");
        tapGenerate();
    }
    finishWork();
    EXPECT_EQ(filledCells(), 0);
    EXPECT_FALSE(find<LoadingAnimation>());
    EXPECT_TRUE(showsText(texts().getTextOfGenerate()));

    tapText(texts().getTextOfSolveSudoku());
    EXPECT_TRUE(page<ToolPage>()) << "there is nothing to play yet";

    // Leaving takes back the page's own request, and not one that was made since.
    bool delivered = false;
    // Declared outside the braces, so that this ticket is still held when finishWork() lets the
    // request run.
    GenerationTicket later;
    {
        const BusyWorker busy;
        tapGenerate();
        // Leaves without settling, so the next request is made while the page is still closing.
        // Only then does settle() complete the leaving, which must withdraw the first request
        // alone.
        back();
        later = SudokuMgr::getInstance()->generateSudoku({}, [&delivered](const PuzzleData&) { delivered = true; });
        settle();
    }
    finishWork();
    EXPECT_TRUE(delivered);
}

TEST_F(Generator, ItsPuzzleIsPlayedContinuedAfterARelaunchAndRestarted) {
    open();
    // Many givens keep the solving short: 20 + 0.9 * 60 = 74, which leaves about 7 open cells.
    slideTo(0.9F);
    tapGenerate();
    finishWork();
    const std::vector<int> puzzle = digits();

    tapText(texts().getTextOfSolveSudoku());
    waitForGame();
    EXPECT_EQ(digitsOn(board()), puzzle);
    // Solving just a part makes the board differ from the puzzle, so a relaunch that merely loaded
    // the puzzle again would be noticed.
    solve(2);
    const std::vector<int> played = digitsOn(board());

    relaunch();
    waitForGame();
    EXPECT_EQ(digitsOn(board()), played);

    solve();
    waitFor<ResultLayerModern>();
    tapText(texts().getTextOfRestartLevel());
    waitForGame();
    EXPECT_EQ(digitsOn(board()), puzzle);
}

TEST_F(Generator, SharesItsBoard) {
    open();
    tapGenerate();
    finishWork();
    const Node& bar = *find<ToolScreen>()->getGameInfoLayer();
    // The share button sits near the end of the bar, at 95 percent of its width and half its
    // height.
    tap(bar.convertToWorldSpace(bar.getContentSize().at({0.95F, 0.5F})));
    waitFor<ShareLayerModern>();
    saveScreenshot("generator-share");
}

TEST_F(Tools, TheEditorIsOfferedOnlyForDebuggingAndKeepsNotesAndCounts) {
    constexpr std::string_view Editor = "数独编辑器";
    openLab();
    EXPECT_FALSE(showsText(Editor));
    // The lab that opens from the menu does not list the editor, so the page is made by hand with
    // the flag that adds it.
    LayerMgr::getInstance()->openPage(make<SudokuLabLayer>(LayerMgr::getInstance()->getPageSize(), true));
    settle();
    tapText(Editor);
    waitForTool();
    EXPECT_THAT(toolBoard().getCellStates(), Each(CellState::notes(DigitSet::all())));

    const IKeyItem& five = *find<PanelKeyboard>()->getKeyItem(KeyCode::Number + 5);
    EXPECT_EQ(countOn(five), "9");
    tap(&item({0, 0}));
    tap(&five);
    EXPECT_EQ(countOn(five), "8");
    // The cell shares a line with {0, 0}, so the 5 placed there takes away its note. The undo
    // further down must bring back both the count and the note.
    EXPECT_FALSE(item({0, 8}).isNoteShow(5));
    saveScreenshot("editor");
    tapName("btn-undo.png");
    EXPECT_EQ(countOn(five), "9");
    EXPECT_TRUE(item({0, 8}).isNoteShow(5));

    // A note that was struck by hand comes back with the next number, but only while the switch is on.
    for (const auto& [cell, on] : {std::pair{Cell{0, 0}, true}, {Cell{3, 3}, false}}) {
        // Each round flips the switch once, so it is on in the first and off in the second. The
        // rounds also depend on each other: the second strikes note 1 again, which needs the first
        // to have brought it back.
        tapName("icon-candidates.png");
        tap(&item({8, 8}));
        tap(find<PanelKeyboard>()->getKeyItem(KeyCode::Note + 1));
        tap(&item(cell));
        tap(&five);
        EXPECT_EQ(item({8, 8}).isNoteShow(1), on);
    }
}

class ToolsInLanguage : public Calculator, public testing::WithParamInterface<Language> {};

TEST_P(ToolsInLanguage, EveryPageOpensAndLeavesNothingBehind) {
    const std::string suffix = "-" + std::to_string(static_cast<int>(GetParam()));
    openLab(GetParam());
    saveScreenshot("lab" + suffix);
    // Compared with the count at the end, when both tools have been opened and left. A loading
    // layer or a tip left in the scene would raise it.
    const size_t nodesInScene = scene().getChildren().size();

    tapText(texts().getTextOfCalculator());
    finishWork();
    advance(2);
    saveScreenshot("calculator-chooser" + suffix);
    tap(findAll<SudokuListItem>().back());
    advance(1.3);
    // Looks while the loading layer is still up, as waitForTool() returns only after it has gone.
    EXPECT_TRUE(find<LoadingUIModern>());
    waitForTool();
    EXPECT_TRUE(showsText("--:--:--"));
    EXPECT_TRUE(showsText(texts().getGameModeName(SudokuGameMode::Calculator)));
    type({3, 5}, 7);
    EXPECT_TRUE(solvingSays(texts().getTextOfTipMoreThanOneAnswer()));
    settle();
    saveScreenshot("calculator-page" + suffix);
    // The first step leads from the tool to the chooser, the second from there to the lab. The
    // generator opens straight from the lab and needs just one.
    pressBack();
    pressBack();

    tapText(texts().getTextOfGenerator());
    waitForTool();
    tapText(texts().getTextOfGenerate());
    finishWork();
    saveScreenshot("generator" + suffix);
    pressBack();

    EXPECT_TRUE(page<SudokuLabLayer>());
    EXPECT_EQ(scene().getChildren().size(), nodesInScene);
}

INSTANTIATE_TEST_SUITE_P(Each, ToolsInLanguage,
                         testing::Values(Language::English, Language::German, Language::Chinese));

} // namespace
} // namespace tilvaro
