/*
 * Walks through the classic look in one long run and hands each stop to a visitor by name. The
 * steps depend on each other: a stop starts where the one before left the program, so a step that
 * is added must return to the page that the next one expects. Most branches leave from the main
 * menu and come back to it. The last part plays one game through to its result and ends inside a
 * challenge game.
 */
#include "ClassicUI/Pages/BoardToolPage.h"
#include "ClassicUI/Pages/Challenge/ChallengeLayer.h"
#include "ClassicUI/Pages/History/HistoryLayer.h"
#include "ClassicUI/Pages/PageParts.h"
#include "ClassicUI/Pages/ResultLayer.h"
#include "ClassicUI/Pages/ShareLayer.h"
#include "ClassicUI/Pages/Training/SudokuLogicLayer.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "ClassicUI/Widgets/ListViewEx.h"
#include "ClassicUI/Widgets/LoadingUI.h"
#include "Tests/ClassicUI/ClassicPages.h"

namespace tilvaro::test {

using namespace engine;

void ClassicPages::tourPages(const std::function<void(const std::string& page)>& visit) {
    // The extra second after settling gives the page time to come to rest before the visitor looks
    // at it.
    const auto show = [&](const std::string& name) {
        settle();
        advance(1);
        visit(name);
    };
    // From the main menu by its tile, and back by the top bar.
    const auto showTile = [&](const std::string& title, const std::string& name) {
        tapTile(title);
        show(name);
        tapTopButton();
    };
    // A tool page can be ready while its loading layer still covers it, so both conditions must
    // hold before a tap or a visit.
    const auto waitForTool = [this](const std::string& what) {
        require(runUntil([] {
                    const auto* page = classicPage<BoardToolPage>();
                    return page && page->isReady() && !page->getLoadingLayer();
                }),
                "waiting for " + what);
    };

    // Stored before the history page opens, so that it has one Killer record to show later. The
    // time is 12 minutes and 34 seconds.
    storeSolved(SudokuType::Killer, SudokuDifficulty::Easy, 754);
    show("menu");
    tapTopButton();
    show("side-menu");
    // The same button that opened the side menu closes it.
    tapTopButton();
    showTile(texts().getTextOfChallenge(), "challenge");
    showTile(texts().getTextOfSetting(), "settings");
    showTile(texts().getTextOfAppearance(), "appearance");
    showTile(texts().getTextOfAbout(), "about");
    showTile(texts().getTextOfTutorial(), "tutorial");
    showTile(texts().getTextOfCollection(), "collections");

    tapTile(texts().getTextOfHistory());
    HistoryLayer& history = *classicPage<HistoryLayer>();
    show("history-empty");
    // The page has been visited without a record; choosing Killer brings up the one stored at the
    // start.
    choose(*history.getVariantList(), texts().getSudokuName(SudokuType::Killer));
    require(runUntil([&history] { return history.getBoard() && history.getBoard()->isBuilt(); }), "the record");
    show("history");
    tap(history.getVariantList()->getHead());
    show("history-list");
    // A second tap on the head folds the list again, so that the top button leaves the page.
    tap(history.getVariantList()->getHead());
    tapTopButton();

    open17Givens();
    show("sudoku17");
    tapTopButton();
    // The first tap goes from the puzzle to the collections, the second from there to the main
    // menu.
    tapTopButton();
    openHardest();
    show("hardest");
    tapTopButton();
    tapTopButton();

    root().showSkillLayer();
    show("skills");
    tapTopButton();
    root().addPageAndShow(root().createSudokuLogicLayer(SudokuType::Standard));
    waitForTool("the techniques");
    show("techniques");
    tapTopButton();
    // Leaving the techniques raises a question, which has to be confirmed before the main menu can
    // be used.
    tapRow(texts().getTextOfConfirm());

    tapTile(texts().getTextOfCalculator());
    show("calculator-menu");
    tapRow(texts().getSudokuName(SudokuType::Window));
    waitForTool("the calculator");
    show("calculator");
    tapTopButton();
    show("calculator-exit");
    tapRow(texts().getTextOfConfirm());

    tapTile(texts().getTextOfSudokuGame());
    show("select");
    tapRow(texts().getSudokuName(SudokuType::Killer));
    show("select-difficulty");
    tapRow(texts().getDifficultyName(SudokuDifficulty::Medium));
    waitForClassicGame();
    // Puts a note on the board, so that the visitor sees a game with notes in it.
    enterNote(unsolvedCells().front(), 1);
    show("game");
    tapTopButton();
    show("game-menu");
    tapRow(texts().getTextOfRestart());
    show("restart");
    // Declines the restart and returns to the game menu, where the exit row is tapped next.
    tapTopButton();
    tapRow(texts().getTextOfExitGame());
    show("exit");
    tapTopButton();
    // The first tap declines the exit, the second closes the game menu, and the game goes on.
    tapTopButton();
    tapTutorialButton();
    show("game-tutorial");
    tapTopButton();

    solveToResult();
    show("result");
    ResultLayer& result = *classicPage<ResultLayer>();
    // The result opens with its answer on show, and this button hides it.
    tapButton(result.getAnswerButton());
    show("result-without-answer");
    tapText(texts().getTextOfShare());
    show("share");
    // The share layer lies over the result and has its own back button; the result's own Back then
    // leads to the main menu.
    tapButton(result.getShareLayer()->getBackButton());
    tapText(texts().getTextOfBack());

    tapTile(texts().getTextOfChallenge());
    tapButton(classicPage<ChallengeLayer>()->getStartButton());
    waitForClassicGame();
    // The tour stops here without going back, so a caller must not expect the main menu
    // afterwards.
    show("challenge-game");
}

} // namespace tilvaro::test
