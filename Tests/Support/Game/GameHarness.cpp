#include "Tests/Support/Game/GameHarness.h"

#include "ClassicUI/Pages/GameLayer.h"
#include "ClassicUI/Shell/MainLayer.h"
#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Widgets/ScrollView.h"
#include "SudokuUI/Controls/IKeyItem.h"
#include "SudokuUI/Controls/PanelKeyboard.h"
#include "SudokuUI/Game/IGamePage.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Toolkit/ILoadingUI.h"
#include "Toolkit/IOptionItem.h"
#include "Toolkit/IVariantChooser.h"

namespace tilvaro::test {

using namespace engine;

void GameHarness::require(bool condition, const std::string& what) {
    if (condition)
        return;
    std::string message = "Failed at: " + what + "\nOn the screen:";
    for (const std::string& text : shownTexts())
        message += " [" + text + "]";
    for (const std::string& line : logLines())
        message += "\nLogged: " + line;
    throw std::runtime_error(message);
}

void GameHarness::launch() {
    beginLaunch();
    waitForStart();
}

void GameHarness::launch(Language language) {
    device().language = language;
    launch();
}

void GameHarness::beginLaunch() {
    if (privacyAgreed)
        PlatformSupport::getInstance()->agreePrivacy();
    require(_app.emplace().onLaunch(), "launching");
}

void GameHarness::waitForStart() {
    const auto started = [] {
        const IRootLayer* root = LayerMgr::getInstance()->getRoot();
        return root && root->isInitCompleted();
    };
    require(runUntil(started), "waiting for the start");
    step(2);
}

void GameHarness::quit() {
    if (_app)
        _app->onBackground();
    kill();
}

void GameHarness::kill() {
    stage().shutDown();
    if (_app)
        _app->onTerminate();
    _app.reset();
}

void GameHarness::relaunch() {
    quit();
    launch();
}

void GameHarness::tapName(std::string_view name) {
    const Node* node = findByName(name);
    require(node != nullptr, "tapping " + std::string(name));
    tap(node);
    settle();
}

void GameHarness::tapText(std::string_view text) {
    const Node* node = findByText(text);
    require(node != nullptr, "tapping the text " + std::string(text));
    tap(node);
    settle();
}

void GameHarness::pressBack() {
    back();
    settle();
}

void GameHarness::confirm() {
    tapText(StringMgr::getInstance()->getTextOfConfirm());
}

void GameHarness::chooseLook(Look look) {
    tapName("btn-setting.png");
    find<ScrollView>()->jumpToTop();
    tapName("btn-skin.png");
    require(page<ILayer>()->getTitle() == StringMgr::getInstance()->getTextOfAppearance(), "opening the look page");
    // The looks stand from left to right in the order of their ids.
    std::vector<IOptionItem*> choices = findAll<IOptionItem>();
    std::ranges::sort(choices, {}, [](const Node* choice) { return centerOf(*choice).x; });
    const auto index = static_cast<size_t>(look);
    require(index < choices.size(), "finding the look on its page");
    tap(choices[index]);
    require(ThemeMgr::getInstance()->getLook() == look, "choosing the look");
    pressBack();
    pressBack();
}

void GameHarness::chooseVariant(SudokuType type) {
    if (!page<IVariantChooser>())
        tapName("Button_start");
    const auto* shown = page<IVariantChooser>();
    require(shown != nullptr, "opening the chooser");
    const IVariantChooser& chooser = *shown;
    for (size_t turns = ConfigStringMgr::getGameList().size(); turns > 0 && chooser.getSudokuType() != type; --turns)
        tap(findByName("Button_next"));
    require(chooser.getSudokuType() == type, "choosing a variant");
    settle();
}

void GameHarness::startGame(SudokuType type, SudokuDifficulty difficulty) {
    chooseVariant(type);
    tapText(StringMgr::getInstance()->getDifficultyName(difficulty));
    waitForGame();
}

IGamePage& GameHarness::waitForGame() {
    const auto playable = [this] {
        const auto* game = page<IGamePage>();
        return game && game->isReady() && !find<ILoadingUI>();
    };
    require(runUntil(playable), "waiting for the game");
    step(2);
    return gamePage();
}

void GameHarness::leaveGame() {
    back();
    confirm();
}

IGamePage& GameHarness::gamePage() {
    auto* game = page<IGamePage>();
    require(game != nullptr, "looking for the game page");
    return *game;
}

ISudokuGame& GameHarness::sudokuGame() {
    ISudokuGame* game = nullptr;
    if (const auto* shared = page<IGamePage>())
        game = shared->getSudokuGame();
    else if (const auto* classic =
                 MainLayer::_instance ? dynamic_cast<GameLayer*>(MainLayer::_instance->getCurPage()) : nullptr)
        game = classic->getSudokuGame();
    require(game != nullptr, "looking for the game");
    return *game;
}

ISudokuLayer& GameHarness::board() {
    ISudokuLayer* shown = sudokuGame().getSudokuLayer();
    require(shown != nullptr, "looking for the board");
    return *shown;
}

std::vector<Cell> GameHarness::unsolvedCells() {
    const ISudokuLayer& shown = board();
    std::vector<Cell> cells;
    for (const ISudokuItem* item : shown.getAllSudokuItem()) {
        const Cell cell = shown.getItemPos(item);
        if (item->getSudokuItemType() == SudokuItemType::Player && !item->isNumberShow(shown.getAnswer(cell)))
            cells.push_back(cell);
    }
    return cells;
}

void GameHarness::tapCell(Cell cell) {
    tap(board().getSudokuItem(cell));
}

void GameHarness::tapKey(int code) {
    const auto* keyboard = dynamic_cast<PanelKeyboard*>(sudokuGame().getKeyboard());
    const Node* key = keyboard ? keyboard->getKeyItem(code) : nullptr;
    require(key && key->isShown(), "tapping key " + std::to_string(code));
    tap(key);
}

void GameHarness::tapTool(std::string_view caption) {
    const Node* label = findByText(caption);
    require(label && label->getParent(), "tapping the tool " + std::string(caption));
    tap(label->getParent());
}

void GameHarness::select(Cell cell) {
    if (board().getSelectedCell() != cell)
        tapCell(cell);
    require(board().getSelectedCell() == cell, "selecting a cell");
}

void GameHarness::enterNumber(Cell cell, int digit) {
    select(cell);
    tapKey(KeyCode::Number + digit);
}

void GameHarness::enterNote(Cell cell, int digit) {
    select(cell);
    tapKey(KeyCode::Note + digit);
}

void GameHarness::solve(size_t cellsLeft) {
    const std::vector<Cell> cells = unsolvedCells();
    for (size_t i = 0; i + cellsLeft < cells.size(); ++i)
        enterNumber(cells[i], board().getAnswer(cells[i]));
}

} // namespace tilvaro::test
