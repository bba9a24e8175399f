/*
 * Plays one game page in a bare scene, without launching the program. openPage builds the page
 * from the look's kits and wires its callbacks to the events list; play, playGenerated and restore
 * then load a game and wait for "loaded". The helpers for taps reach the game and board through
 * page, so one of these has to run first.
 */
#include "Tests/Support/Game/GameScreenTest.h"

#include "Core/Looks/ThemeMgr.h"
#include "Engine/Widgets/Widget.h"
#include "SudokuUI/Controls/PanelKeyboard.h"
#include "SudokuUI/Game/GameSession.h"
#include "SudokuUI/Game/IGamePage.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/Kits/LookKits.h"
#include "Tests/Support/Reference/ReferenceSolver.h"
#include "Toolkit/ILayer.h"

namespace tilvaro::test {

using namespace engine;

namespace {
constexpr Size PageSize{750, 1234};
constexpr Color Table{253, 248, 230};
constexpr double RestoreFade = 0.7;
} // namespace

GameScreenTest::GameScreenTest(TestLook kind) : look(kind) {
    // No launch prepares the theme, its resources and the texts here, so the constructor does it
    // before a page is built.
    ThemeMgr::getInstance()->ensureThemeAmong({AppTheme::Modern});
    ThemeMgr::setupLookResources(AppTheme::Modern);
    Installation::loadTexts();
    stage().setClearColor(Table);
}

GameScreenTest::~GameScreenTest() {
    // The page goes while the fixture's members still exist, since its callbacks point back to
    // this object.
    screen.scene().removeAllChildren();
    screen.step();
}

NodeCallback GameScreenTest::report(const std::string& name) {
    // The name is captured by value, so the callback doesn't depend on the caller's string.
    return [this, name](Node*) { events.push_back(name); };
}

bool GameScreenTest::waitFor(const std::string& name) {
    // Only the latest event counts: after "loaded" and then "solved", a wait for "loaded" no
    // longer succeeds.
    return screen.runUntil([&] { return !events.empty() && events.back() == name; });
}

IGamePage& GameScreenTest::openPage(SudokuType type, SudokuGameMode mode, int level) {
    screen.scene().removeAllChildren();
    // Without this, a "loaded" from the page before would satisfy the next wait at once.
    events.clear();
    page = kits::pages()->createGamePage(PageSize, {type, SudokuDifficulty::Easy, level, mode});
    screen.scene().addChild(&layer());
    page->setExitCallback(report("left"));
    page->setCallbackInterface(report("solved"), report("completed"), report("time up"), report("game over"));
    page->loadGameLaszy({}, report("cancelled"));
    return *page;
}

void GameScreenTest::play(std::string_view puzzle, SudokuGameMode mode) {
    const Grid givens = parseGrid(puzzle).value();
    // The solution comes from the tests' reference solver and is handed over with the givens.
    openPage(SudokuType::Standard, mode)
        .loadLevelByInput(blockOf(givens), blockOf(reference::solve(givens).value()), report("loaded"));
    EXPECT_TRUE(waitFor("loaded"));
    screen.step(2);
}

void GameScreenTest::playGenerated(SudokuType type) {
    openPage(type).loadLevel(0, report("loaded"));
    EXPECT_TRUE(waitFor("loaded"));
    screen.step(2);
}

void GameScreenTest::restore(const GameRecord& record) {
    // The page is opened with the type and mode of the record, so that both match what it
    // restores.
    EXPECT_TRUE(openPage(record.type, record.mode).restoreGame(record, report("loaded")));
    EXPECT_TRUE(waitFor("loaded"));
    screen.advance(RestoreFade);
}

ILayer& GameScreenTest::layer() const {
    return dynamic_cast<ILayer&>(*page);
}

Bytes GameScreenTest::blockOf(const Grid& grid) {
    return packValues<std::int32_t>(grid | std::views::join);
}

ISudokuGame& GameScreenTest::game() const {
    return *page->getSudokuGame();
}

ISudokuLayer& GameScreenTest::board() const {
    return *game().getSudokuLayer();
}

std::vector<Cell> GameScreenTest::openCells() const {
    std::vector<Cell> cells;
    // A cell with a wrong digit isn't open, as only the digit 0 counts as empty.
    for (const Cell cell : board().layout().cells())
        if (board().getSudokuItem(cell)->getCellState().digit() == 0)
            cells.push_back(cell);
    return cells;
}

void GameScreenTest::tapCell(Cell cell) {
    screen.tap(board().getSudokuItem(cell));
}

void GameScreenTest::tapKey(int code) {
    screen.tap(dynamic_cast<PanelKeyboard&>(*game().getKeyboard()).getKeyItem(code));
}

void GameScreenTest::tapText(const std::string& text) {
    screen.tap(screen.findByText(text));
}

void GameScreenTest::tapTool(const std::string& caption) {
    const Node* label = screen.findByText(caption);
    // A missing caption gives a null label, which has no parent to ask for.
    screen.tap(label ? label->getParent() : nullptr);
}

void GameScreenTest::enter(Cell cell, int code) {
    if (board().getSelectedCell() != cell)
        tapCell(cell);
    tapKey(code);
}

void GameScreenTest::solve(std::size_t leaving) {
    std::vector<Cell> cells = openCells();
    // Takes the last cells off the list, so leaving must not exceed the number of open cells.
    // EasyPuzzle has 51 of them, so solve(1) enters 50.
    cells.resize(cells.size() - leaving);
    // The answer itself is the key's code here, with no offset added.
    for (const Cell cell : cells)
        enter(cell, board().getAnswer(cell));
}

} // namespace tilvaro::test
