// The classic calculator by taps on the real program: a puzzle typed in is solved and said to have none, one or
// several answers; one with a single answer can be played; leaving the calculator leads to the main menu.

#include "ClassicUI/Pages/Calculator/SudokuCalculatorLayer.h"
#include "ClassicUI/Pages/Calculator/SudokuCalculatorSelectLayer.h"
#include "ClassicUI/Pages/GameLayer.h"
#include "ClassicUI/SudokuUI/Controls/CalculatorKeyboardLayer.h"
#include "ClassicUI/SudokuUI/Controls/SudokuKeyboard.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "ClassicUI/Widgets/LoadingUI.h"
#include "Core/ConfigStringMgr.h"
#include "Engine/Base/Tasks.h"
#include "Generator/SudokuMgr.h"
#include "Rules/VariantRules.h"
#include "Rules/VariantTraits.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/KeyCode.h"
#include "Tests/ClassicUI/ClassicPages.h"
#include "Tests/Support/Game/RivalCells.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;

// Plays through the calculator as a user would: pick a variant from the menu, tap digits in,
// solve, and read the tip, the board and the solve button. The helpers look the page, the board
// and the keypad up again on each call, since pages come and go during a test, and they need the
// calculator to be open. Puzzles to type in come from the real generator, whose answer then serves
// as the expected result. Solving runs as a background task, so the helpers finish the tasks and
// step a frame before anything is read.
class ClassicCalculator : public test::ClassicPages {
protected:
    SudokuCalculatorLayer& openCalculator(SudokuType type) {
        tapTile(texts().getTextOfCalculator());
        EXPECT_EQ(root().getTopMode(), TOP_BAR_MODE::Calculator);
        tapRow(texts().getSudokuName(type));
        // Both conditions are needed: the page must say it is ready and the loading view must have
        // gone.
        const auto ready = [this] {
            const auto* page = classicPage<SudokuCalculatorLayer>();
            return page && page->isReady() && !find<LoadingUI>();
        };
        // Ends the test if the page never comes, as the return below dereferences it.
        require(runUntil(ready), "waiting for the calculator");
        settle();
        return *classicPage<SudokuCalculatorLayer>();
    }

    ISudokuLayer& calculatorBoard() { return *classicPage<SudokuCalculatorLayer>()->getCalculator()->getSudokuLayer(); }
    CalculatorKeyboardLayer& keypad() {
        auto* found = find<CalculatorKeyboardLayer>();
        require(found != nullptr, "looking for the calculator's keypad");
        return *found;
    }

    // Selects the cell by a tap and presses the digit's key. Keys are stored from 0, so a 4 is
    // keys().at(3). The ASSERT leaves only this helper, so a caller carries on after a failed
    // selection.
    void type(Cell cell, int digit) {
        tap(calculatorBoard().getSudokuItem(cell));
        ASSERT_EQ(calculatorBoard().getSelectedCell(), cell);
        tap(keypad().keys().at(static_cast<std::size_t>(digit - 1)));
    }

    /// Makes a puzzle of the variant and types its givens in.
    PuzzleData typeNewPuzzle(SudokuType variant, SudokuDifficulty difficulty) {
        // The callback writes into this local variable, so the generating has to be over before
        // the function returns. Finishing the tasks and stepping a frame brings the result in, and
        // an empty one ends the test.
        PuzzleData made;
        const auto request = SudokuMgr::getInstance()->generateSudoku({variant, difficulty},
                                                                      [&made](const PuzzleData& data) { made = data; });
        tasks::finishAll();
        step();
        require(!made.empty(), "making a puzzle to type in");
        // A 0 stands for an open cell and is skipped, so only the givens are typed.
        const std::vector<int> puzzle = unpackValues<std::int32_t>(made.puzzle);
        for (const Cell cell : AllCells)
            if (const int given = puzzle.at(cell.bufferIndex()); given != 0)
                type(cell, given);
        return made;
    }

    // Lists the digits in the board's own order of items, with 0 for an open cell. The comparison
    // with the generator's answer relies on that order matching the packed values.
    std::vector<int> digits() {
        std::vector<int> found;
        for (const ISudokuItem* item : calculatorBoard().getAllSudokuItem())
            found.push_back(item->getNumber());
        return found;
    }

    /// Whether solving ends with that tip.
    bool solvingSays(const std::string& tip) {
        advance(3); // Earlier tips go.
        // Solves by the real button. The tasks must be finished before the step, or the frame
        // would have no result to show yet.
        tapButton(&keypad().solveButton());
        tasks::finishAll();
        step();
        return showsText(tip);
    }
};

// Runs the whole course of the calculator once for each variant given as parameter.
class ClassicCalculatorOfVariant : public ClassicCalculator, public testing::WithParamInterface<SudokuType> {};

TEST_P(ClassicCalculatorOfVariant, TellsSeveralNoneAndOneAnswerAndPlaysThePuzzleWithOne) {
    const SudokuType variant = GetParam();
    launchClassic();
    openCalculator(variant);
    EXPECT_EQ(root().getPages().size(), 2U) << "the menu of variants has gone";
    EXPECT_EQ(keypad().solveButton().getString(), texts().getTextOfCalculateSudoku());

    // An empty board has many answers. One of them is filled in all the same, so no cell is left
    // at 0, but the button does not offer a game.
    EXPECT_TRUE(solvingSays(texts().getTextOfTipMoreThanOneAnswer()));
    EXPECT_EQ(std::ranges::count(digits(), 0), 0);
    EXPECT_EQ(keypad().solveButton().getString(), texts().getTextOfCalculateSudoku()) << "there is no one answer";
    tapButton(&keypad().clearButton());
    EXPECT_EQ(std::ranges::count(digits(), 0), CellCount);

    // Two cells that exclude each other under the variant's own rules. The same digit in both
    // makes the puzzle impossible whatever the variant.
    const auto [one, other] = test::rivalCells(calculatorBoard().rules());
    type(one, 4);
    type(other, 4);
    EXPECT_TRUE(solvingSays(texts().getTextOfTipNoAnswer()));
    // A failed solve must leave the board as typed: 81 cells less 79 empty ones are the two fours.
    EXPECT_EQ(CellCount - std::ranges::count(digits(), 0), 2);
    // Undo takes back the last digit typed, the second of the two, before the board is cleared.
    tapButton(&keypad().undoButton());
    EXPECT_EQ(calculatorBoard().getSudokuItem(other)->getNumber(), 0);
    tapButton(&keypad().clearButton());

    const PuzzleData made = typeNewPuzzle(variant, SudokuDifficulty::Medium);
    const std::vector<int> puzzle = unpackValues<std::int32_t>(made.puzzle);
    EXPECT_TRUE(solvingSays(texts().getTextOfTipCalculateCompleted()));
    // The solver works only from the typed givens, so it can be held to the generator's answer
    // because the puzzle has a single one.
    EXPECT_EQ(digits(), unpackValues<std::int32_t>(made.answer));
    // The same button now starts the game, which is why the next tap on it plays instead of
    // solving.
    EXPECT_EQ(keypad().solveButton().getString(), texts().getTextOfStartGame());
    advance(1);
    saveScreenshot("classic-calculator-" + ConfigStringMgr::getSudokuID(variant));

    // The puzzle is played over the calculator, with what was typed as its givens.
    tapButton(&keypad().solveButton());
    GameLayer& game = waitForClassicGame();
    EXPECT_EQ(game.getSudokuType(), variant);
    EXPECT_EQ(game.getSudokuGameMode(), SudokuGameMode::TypedIn);
    for (const Cell cell : AllCells) {
        const int given = puzzle.at(cell.bufferIndex());
        // Given exactly where a digit was typed. The digits that the calculator worked out must be
        // open cells in the game, or there would be nothing left to play.
        EXPECT_EQ(board().getSudokuItem(cell)->getSudokuItemType() == SudokuItemType::Given, given != 0);
        EXPECT_EQ(board().getAnswer(cell), unpackValues<std::int32_t>(made.answer).at(cell.bufferIndex()));
    }
    solveToResult();
    // The calculator stayed under the game, so Back from the result returns to it and not to the
    // main menu.
    tapText(texts().getTextOfBack());
    ASSERT_NE(classicPage<SudokuCalculatorLayer>(), nullptr);

    tapTopButton();
    EXPECT_TRUE(classicPage<SudokuCalculatorLayer>()->isExitConfirmShown());
    tapRow(texts().getTextOfConfirm());
    expectMainMenuOnTop();
}

// One run for each variant the calculator's menu offers, so a variant added there is tested
// without a change here.
INSTANTIATE_TEST_SUITE_P(Each, ClassicCalculatorOfVariant,
                         testing::ValuesIn(calculatorMenu().begin(), calculatorMenu().end()),
                         [](const testing::TestParamInfo<SudokuType>& info) {
                             // GoogleTest needs these names to be unique and made of letters,
                             // digits and underscores.
                             return ConfigStringMgr::getSudokuID(info.param);
                         });

TEST_F(ClassicCalculator, ATypedDigitWithdrawsTheOfferToPlay) {
    launchClassic();
    openCalculator(SudokuType::Standard);
    const std::vector<int> puzzle =
        unpackValues<std::int32_t>(typeNewPuzzle(SudokuType::Standard, SudokuDifficulty::Easy).puzzle);
    ASSERT_TRUE(solvingSays(texts().getTextOfTipCalculateCompleted()));
    ASSERT_TRUE(classicPage<SudokuCalculatorLayer>()->getCalculator()->isPlayOffered());

    // An open cell of the typed puzzle, which now holds a digit from the solver.
    const Cell computed =
        *std::ranges::find_if(AllCells, [&](Cell cell) { return puzzle.at(cell.bufferIndex()) == 0; });
    // Types the very digit that is on show. The answer does not change, but any typing must
    // withdraw the offer, and solving again must bring the single answer back.
    type(computed, calculatorBoard().getSudokuItem(computed)->getNumber());
    EXPECT_FALSE(classicPage<SudokuCalculatorLayer>()->getCalculator()->isPlayOffered());
    EXPECT_EQ(keypad().solveButton().getString(), texts().getTextOfCalculateSudoku());
    EXPECT_TRUE(solvingSays(texts().getTextOfTipCalculateCompleted())) << "solving again";
}

TEST_F(ClassicCalculator, APuzzlePlayedFromItIsNotContinuedNorIsAGameLeftBefore) {
    launchClassic();
    startClassicGame();
    // One move makes this a game under way, so the relaunch comes back to it. Leaving it by its
    // menu must then end it for good.
    enterNumber(unsolvedCells().at(0), 1);
    relaunch();
    waitForClassicGame();
    tapTopButton();
    tapRow(texts().getTextOfExitGame());
    tapRow(texts().getTextOfConfirm());
    expectMainMenuOnTop();

    openCalculator(SudokuType::Standard);
    typeNewPuzzle(SudokuType::Standard, SudokuDifficulty::Easy);
    ASSERT_TRUE(solvingSays(texts().getTextOfTipCalculateCompleted()));
    tapButton(&keypad().solveButton());
    waitForClassicGame();
    // Three cells stay open, so the game is unfinished when saving is tried. It is refused for the
    // typed-in game and not because nothing is left to play.
    solve(3);
    EXPECT_FALSE(root().saveGame());

    // Neither game may come back: not the typed-in one, and not the ordinary one that was left
    // earlier.
    relaunch();
    expectMainMenuOnTop();
}

TEST_F(ClassicCalculator, TheTopBarCancelsTheLoadingAndAsksBeforeLeaving) {
    launchClassic();
    tapTile(texts().getTextOfCalculator());
    // The helper that opens the calculator is not used here, because it waits until the loading is
    // over.
    tapRow(texts().getSudokuName(SudokuType::Ring));
    auto* page = classicPage<SudokuCalculatorLayer>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(root().getTopTitle(), texts().getTextOfLoading());
    tapTopButton();
    EXPECT_NE(classicPage<SudokuCalculatorSelectLayer>(), nullptr) << "back to the menu of variants";
    EXPECT_EQ(root().getTopTitle(), texts().getTextOfCalculator());
    EXPECT_EQ(root().getTopMode(), TOP_BAR_MODE::Calculator);
    // Gives a loading that was not really cancelled the time to finish and push its page on top.
    advance(3);
    EXPECT_NE(classicPage<SudokuCalculatorSelectLayer>(), nullptr) << "and it stays";

    openCalculator(SudokuType::X);
    tapTopButton();
    EXPECT_TRUE(classicPage<SudokuCalculatorLayer>()->isExitConfirmShown());
    tapRow(texts().getTextOfCancel());
    EXPECT_FALSE(classicPage<SudokuCalculatorLayer>()->isExitConfirmShown());
    // The confirmation must not go on swallowing touches once it is cancelled, so a digit is typed
    // on the board beneath it.
    type({4, 4}, 5);
    EXPECT_EQ(calculatorBoard().getSudokuItem({4, 4})->getNumber(), 5) << "it takes taps again";
    // The first tap opens the confirmation and the second closes it again, so the button never
    // leaves the page by itself.
    tapTopButton();
    tapTopButton();
    EXPECT_FALSE(classicPage<SudokuCalculatorLayer>()->isExitConfirmShown());
}

} // namespace
} // namespace tilvaro
