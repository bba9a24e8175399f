// The classic collections by taps on the real program: the levels of 17 givens, which open one after another, and
// the hardest puzzle with the time of its last solve.

#include "ClassicUI/Pages/Collections/Sudoku17SelectLayer.h"
#include "ClassicUI/Pages/Collections/SudokuCollectionLayer.h"
#include "ClassicUI/Pages/Collections/SudokuHardestSelectLayer.h"
#include "ClassicUI/Pages/GameLayer.h"
#include "ClassicUI/Pages/PageParts.h"
#include "ClassicUI/Pages/ResultLayer.h"
#include "ClassicUI/Pages/ShareLayer.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "ClassicUI/Widgets/MenuItems.h"
#include "ClassicUI/Widgets/MenuListEx.h"
#include "Engine/Text/Label.h"
#include "Generator/CollectionProgress.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Tests/ClassicUI/ClassicPages.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using testing::Each;
using testing::Not;

// Plays collection games from their pages and returns to the main menu. Each helper leaves the
// program where the next can start: tapAndWait on a loaded level, playAndLeave on the main menu,
// from which open17Givens and openHardest set out.
class ClassicCollections : public test::ClassicPages {
protected:
    /// Steps to a level with a button, and waits for its puzzle.
    void tapAndWait(Sudoku17SelectLayer& page, const std::string& button) {
        tapText(button);
        // A step to another level loads its puzzle later, so checks made straight after the tap
        // could still see the old one.
        require(runUntil([&page] { return page.isDataLoaded(); }), "waiting for the level");
        settle();
    }

    // Level 2, for example, reads "-  2/49151  -", with two spaces on either side.
    static std::string levelText(int level) { return "-  " + std::to_string(level) + "/49151  -"; }

    /// Plays the game that is loading to its end, and leaves its result. Answers the seconds that it took.
    int playAndLeave(SudokuType type, int seconds = 0) {
        // The reference stays usable through the result, as the game page is left only by the Back
        // below.
        GameLayer& game = waitForClassicGame();
        EXPECT_EQ(game.getSudokuType(), type);
        EXPECT_EQ(game.getSudokuGameMode(), SudokuGameMode::Collection);
        // Two pages are the main menu and the game; a third would mean that the collections page
        // is still underneath.
        EXPECT_EQ(root().getPages().size(), 2U) << "the collections page has gone";
        // Lets game time pass before the solve, which is how a caller makes a solve slow.
        passSeconds(seconds);
        solveToResult();
        // Read before Back is tapped, because leaving takes the game page away.
        const int spent = game.getSpentTime();
        tapText(texts().getTextOfBack());
        expectMainMenuOnTop();
        return spent;
    }
};

// Starts with nothing solved and goes round the end of the level list, through a locked level, to
// a first solve of level 1. The rest checks what that solve changed and that a second one changes
// nothing more.
TEST_F(ClassicCollections, TheLevelsOf17GivensWrapAroundAndOpenOneAfterAnother) {
    launchClassic();
    Sudoku17SelectLayer& page = open17Givens();
    EXPECT_EQ(root().getTopTitle(), texts().getSudokuName(SudokuType::Sudoku17));
    EXPECT_EQ(page.getShownLevel(), 1);
    EXPECT_EQ(page.getLevelLabel()->getText(), levelText(1));
    EXPECT_FALSE(page.getLockMask()->isVisible());
    // The button toggles the answer, which a level offers only after it has been solved.
    EXPECT_FALSE(page.getShowHideButton()->isTouchEnabled()) << "level 1 is not solved";

    tapAndWait(page, texts().getTextOfPrev());
    // One step back from level 1 wraps to the last level, which is still locked.
    EXPECT_EQ(page.getShownLevel(), 49151);
    EXPECT_EQ(page.getLevelLabel()->getText(), levelText(49151));
    EXPECT_TRUE(page.getLockMask()->isVisible());
    saveScreenshot("classic-sudoku17-locked");
    EXPECT_FALSE(page.getStartButton()->isTouchEnabled());
    // Taps the disabled button as well, since its state alone does not prove that no game opens.
    tapButton(page.getStartButton());
    EXPECT_EQ(classicPage<GameLayer>(), nullptr) << "a locked level cannot be played";

    tapAndWait(page, texts().getTextOfNext());
    EXPECT_EQ(page.getShownLevel(), 1);
    tapAndWait(page, texts().getTextOfNext());
    EXPECT_EQ(page.getShownLevel(), 2);
    // Level 2 stays locked as long as level 1 is unsolved.
    EXPECT_TRUE(page.getLockMask()->isVisible());
    tapAndWait(page, texts().getTextOfPrev());
    tapButton(page.getStartButton());
    playAndLeave(SudokuType::Sudoku17);
    EXPECT_EQ(collections::currentLevel(SudokuType::Sudoku17), 2);

    // Level 2 has opened, and level 1 shows its answer.
    Sudoku17SelectLayer& again = open17Givens();
    // The page opens at the current level, now 2, and not at level 1 as before.
    EXPECT_EQ(again.getShownLevel(), 2);
    EXPECT_FALSE(again.getLockMask()->isVisible());
    tapAndWait(again, texts().getTextOfPrev());
    ISudokuLayer& board = again.boardView().board();
    EXPECT_TRUE(again.getShowHideButton()->isTouchEnabled());
    // With the answer showing, no cell may read 0 or differ from its answer.
    EXPECT_EQ(shownDigits(board), answers(board));
    saveScreenshot("classic-sudoku17-solved");

    tapButton(again.getShowHideButton());
    EXPECT_EQ(again.getShowHideButton()->getString(), texts().getTextOfShowAnswer());
    EXPECT_THAT(shownDigits(board), Not(answers(board)));
    // Hiding the answer must leave exactly the givens: 17 cells with a digit and 0 in the rest.
    EXPECT_EQ(std::ranges::count_if(shownDigits(board), [](int digit) { return digit != 0; }), 17);
    tapButton(again.getShowHideButton());
    EXPECT_EQ(again.getShowHideButton()->getString(), texts().getTextOfHideAnswer());
    // A second tap brings the full answer back on the same board.
    EXPECT_EQ(shownDigits(board), answers(board));

    // Solving an earlier level again opens nothing more.
    tapButton(again.getStartButton());
    playAndLeave(SudokuType::Sudoku17);
    // The first solve moved the current level from 1 to 2; counting solves instead would now give
    // 3.
    EXPECT_EQ(collections::currentLevel(SudokuType::Sudoku17), 2);
}

// Leaving takes two steps, first from the puzzle to the collections and then to the main menu. The
// top bar and the page's own Back button must both take the first one.
TEST_F(ClassicCollections, TheTopBarAndTheBackButtonsLeaveAPageOfACollectionAndThenTheCollections) {
    launchClassic();
    open17Givens();
    tapTopButton();
    auto* collections = classicPage<SudokuCollectionLayer>();
    ASSERT_NE(collections, nullptr);
    // The collections page stays open and only its sub-page goes, so the title and the mode of the
    // bar must fall back to the collections.
    EXPECT_EQ(collections->getSubPage(), nullptr);
    EXPECT_EQ(root().getTopTitle(), texts().getTextOfCollection());
    EXPECT_EQ(root().getTopMode(), TOP_BAR_MODE::Collection);

    // Opens the hardest puzzle this time, so that the Back button is tried on the other page.
    tap(collections->getMenu()->getItems().at(1));
    settle();
    tapText(texts().getTextOfBack());
    EXPECT_EQ(collections->getSubPage(), nullptr);
    tapTopButton();
    expectMainMenuOnTop();
}

TEST_F(ClassicCollections, TheHardestPuzzleShowsTheTimeOfItsLastSolveAndShares) {
    launchClassic();
    SudokuHardestSelectLayer& page = openHardest();
    // Dashes stand in for the time until the puzzle has been solved once.
    EXPECT_EQ(page.getTimeLabel()->getText(), texts().getTextOfSpentTimeTitle() + "--:--:--");
    tapText(texts().getTextOfShare());
    ShareLayer* card = find<ShareLayer>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->getShareButton()->isTouchEnabled()) << "it has a picture";
    // The card covers the page, so it has to go before the start button can be tapped.
    tapButton(card->getBackButton());

    // A quick solve, then a slow one: the page shows the last.
    tapText(texts().getTextOfStartGame());
    const int quick = playAndLeave(SudokuType::Hardest);
    // The page is opened afresh from the main menu, so the time has to come from what the solve
    // stored.
    EXPECT_EQ(openHardest().getTimeLabel()->getText(),
              texts().getTextOfSpentTimeTitle() + classic::formatSeconds(quick));
    tapText(texts().getTextOfStartGame());
    // An hour passes in this game, which puts its time well above the first.
    const int slow = playAndLeave(SudokuType::Hardest, 3600);
    // The last check proves something only if the two times differ: a page that kept the best time
    // would still show the quick one.
    ASSERT_GT(slow, quick);
    EXPECT_EQ(openHardest().getTimeLabel()->getText(),
              texts().getTextOfSpentTimeTitle() + classic::formatSeconds(slow));
    saveScreenshot("classic-hardest-solved");
}

} // namespace
} // namespace tilvaro
