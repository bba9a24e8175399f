/*
 * Plays the program in its classic look by finding nodes on the screen and tapping them. A usual
 * run calls launchClassic, then startClassicGame, which goes from the menu tile through two rows
 * to a board that can be played. The page on show is read from MainLayer::_instance on each call,
 * so no pointer to a page is kept between steps. Most helpers report a missing target through
 * require, which adds the texts on the screen to the error.
 */
#include "Tests/Support/Game/ClassicHarness.h"

#include "ClassicUI/Pages/GameLayer.h"
#include "ClassicUI/Shell/MainMenu.h"
#include "ClassicUI/SudokuUI/Controls/ToolbarLayer.h"
#include "ClassicUI/Widgets/LoadingUI.h"
#include "ClassicUI/Widgets/MenuItems.h"
#include "ClassicUI/Widgets/MenuListEx.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Texts/StringMgr.h"
#include "SudokuUI/Game/ISudokuGame.h"

namespace tilvaro::test {

using namespace engine;

void ClassicHarness::launchClassic(Language language) {
    launch(language);
    ThemeMgr::getInstance()->setCurTheme(AppTheme::Classic);
    relaunch();
    require(MainLayer::_instance != nullptr, "launching the classic look");
}

MainLayer& ClassicHarness::root() {
    // Being static, this can't call require, so it throws by itself.
    if (!MainLayer::_instance)
        throw std::runtime_error("The classic look is not running");
    return *MainLayer::_instance;
}

void ClassicHarness::tapTopButton() {
    tapName("Panel_menu");
}

void ClassicHarness::tapTutorialButton() {
    tapName("Button_tutorial");
}

void ClassicHarness::tapTile(std::string_view title) {
    for (const IMainMenuItem* item : root().getMainMenu()->getItems()) {
        const auto* square = dynamic_cast<const CommonItem*>(item);
        // An item that is no CommonItem has no title to compare, so it is matched by the text of
        // the sudoku game alone.
        if ((square && square->getTitle() == title) ||
            (!square && title == StringMgr::getInstance()->getTextOfSudokuGame())) {
            tap(item);
            settle();
            return;
        }
    }
    require(false, "tapping the tile " + std::string(title));
}

const Node& ClassicHarness::showRow(std::string_view text) {
    const auto findRow = [this, text]() -> const Node* {
        for (Node* node : shownNodes())
            if (const auto* row = dynamic_cast<const MenuItemEx*>(node); row && row->getItemText() == text)
                return row;
        return nullptr;
    };
    // A row below the end of its list comes into view as the list scrolls.
    for (int scrolls = 0; scrolls < 10 && !findRow(); ++scrolls) {
        // The row may belong to any list on show, so all of them are scrolled.
        for (MenuListEx* list : findAll<MenuListEx>())
            stage().wheel(centerOf(*list), 3);
        settle();
    }
    // The loop ends after the tenth scroll without looking again, so this search covers that last
    // scroll too.
    const Node* row = findRow();
    require(row != nullptr, "looking for the row " + std::string(text));
    return *row;
}

void ClassicHarness::tapRow(std::string_view text) {
    tap(&showRow(text));
    settle();
}

ToolbarLayer& ClassicHarness::toolbar() {
    auto* shown = dynamic_cast<ToolbarLayer*>(sudokuGame().getToolbar());
    require(shown != nullptr, "looking for the classic toolbar");
    return *shown;
}

void ClassicHarness::tapUndo() {
    tap(&toolbar().undoButton());
}

void ClassicHarness::tapHint() {
    tap(&toolbar().hintButton());
}

void ClassicHarness::passSeconds(int seconds) {
    for (int second = 0; second < seconds; ++second)
        stepBy(1);
}

void ClassicHarness::startClassicGame(SudokuType type, SudokuDifficulty difficulty) {
    const StringMgr& texts = *StringMgr::getInstance();
    tapTile(texts.getTextOfSudokuGame());
    tapRow(texts.getSudokuName(type));
    tapRow(texts.getDifficultyName(difficulty));
    waitForClassicGame();
}

GameLayer& ClassicHarness::waitForClassicGame() {
    const auto playable = [this] {
        // All four must hold at once: the right page on top, ready, past its own loading, and no
        // loading window left over it.
        const auto* game = classicPage<GameLayer>();
        return game && game->isReady() && !game->isLoading() && !find<LoadingUI>();
    };
    require(runUntil(playable), "waiting for the classic game");
    settle();
    return classicGamePage();
}

GameLayer& ClassicHarness::classicGamePage() {
    auto* game = classicPage<GameLayer>();
    require(game != nullptr, "looking for the classic game page");
    return *game;
}

} // namespace tilvaro::test
