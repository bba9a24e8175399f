/*
 * Runs the whole program and plays it through its screen. A launch creates the app and steps
 * frames until the root layer is complete; after that, helpers look up nodes by name, text or
 * interface, tap them and check the outcome with require. Pages, games and boards are looked up
 * anew for each action, so a helper acts on what is on top at that moment. The app lives in _app
 * from beginLaunch to kill, and relaunch ends one run before it starts the next.
 */
#include "Tests/Support/Game/GameHarness.h"

#include "ClassicUI/Pages/GameLayer.h"
#include "ClassicUI/Shell/MainLayer.h"
#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/Image.h"
#include "Engine/Widgets/ScrollView.h"
#include "SudokuUI/Controls/IKeyItem.h"
#include "SudokuUI/Controls/PanelKeyboard.h"
#include "SudokuUI/Game/IGamePage.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Toolkit/ILoadingUI.h"
#include "Toolkit/IOptionItem.h"
#include "Toolkit/IVariantChooser.h"

#include <algorithm>
#include <map>

namespace tilvaro::test {

using namespace engine;

// The message is put together only on failure: the step that failed, the texts on the screen, then
// the log. Throwing ends the helper, so code after a require may rely on its condition.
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
    // The language has to be on the device before the start, so it is set ahead of the launch.
    device().language = language;
    launch();
}

void GameHarness::beginLaunch() {
    if (privacyAgreed)
        PlatformSupport::getInstance()->agreePrivacy();
    // emplace destroys an AppDelegate that is still held and builds a new one, so each launch
    // starts with a fresh object.
    require(_app.emplace().onLaunch(), "launching");
}

void GameHarness::waitForStart() {
    const auto started = [] {
        // The root can still be null in the first frames, which counts as not started.
        const IRootLayer* root = LayerMgr::getInstance()->getRoot();
        return root && root->isInitCompleted();
    };
    require(runUntil(started), "waiting for the start");
    step(2);
}

void GameHarness::quit() {
    // This call is all that sets quit apart from kill: the program hears that it goes to the
    // background before it ends.
    if (_app)
        _app->onBackground();
    kill();
}

void GameHarness::kill() {
    stage().shutDown();
    // _app is empty before the first launch and after a quit. The check lets the destructor call
    // kill in those cases too.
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
    // The search need not return the choices in the order in which they stand, so they are sorted
    // by the x of their centres. The id of a look then serves as its index: id 1 is the second
    // from the left.
    std::ranges::sort(choices, {}, [](const Node* choice) { return centerOf(*choice).x; });
    const auto index = static_cast<size_t>(look);
    require(index < choices.size(), "finding the look on its page");
    tap(choices[index]);
    require(ThemeMgr::getInstance()->getLook() == look, "choosing the look");
    // One step back leaves the look page, the other the settings page.
    pressBack();
    pressBack();
}

void GameHarness::chooseVariant(SudokuType type) {
    // The start button is tapped only if the chooser isn't open yet, which lets this work from
    // both pages.
    if (!page<IVariantChooser>())
        tapName("Button_start");
    const auto* shown = page<IVariantChooser>();
    require(shown != nullptr, "opening the chooser");
    const IVariantChooser& chooser = *shown;
    // The count of turns is capped at the number of games, so a variant that never comes up ends
    // in the require below instead of an endless loop. If the wanted one is two places on, two
    // taps are made.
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
    // The page must be ready and the loading window gone; either one alone could hold while the
    // board can't be tapped yet.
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
    // A page with the shared interface is tried first. The classic page is reached through
    // MainLayer, which is null when that look isn't running.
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
        // Both an empty cell and one with a wrong number count, as neither shows its answer. Cells
        // of other types than Player are left out.
        if (item->getSudokuItemType() == SudokuItemType::Player && !item->isNumberShow(shown.getAnswer(cell)))
            cells.push_back(cell);
    }
    return cells;
}

void GameHarness::tapCell(Cell cell) {
    tap(board().getSudokuItem(cell));
}

void GameHarness::tapKey(int code) {
    // A keyboard of another class gives a null key, so the require below reports it by its code.
    const auto* keyboard = dynamic_cast<PanelKeyboard*>(sudokuGame().getKeyboard());
    const Node* key = keyboard ? keyboard->getKeyItem(code) : nullptr;
    require(key && key->isShown(), "tapping key " + std::to_string(code));
    tap(key);
}

void GameHarness::tapTool(std::string_view caption) {
    const Node* label = findByText(caption);
    require(label && label->getParent(), "tapping the tool " + std::string(caption));
    // The caption is a label inside the button, so the tap goes to its parent.
    tap(label->getParent());
}

void GameHarness::select(Cell cell) {
    // A cell that is already selected isn't tapped again, so the selection is left as it is.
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
    // The list is taken once, before the entries change which cells are unsolved.
    const std::vector<Cell> cells = unsolvedCells();
    // Adding on the left avoids an unsigned subtraction that could wrap. With 51 cells and 2 to
    // leave, i runs from 0 to 48; with 3 cells and 5 to leave, nothing is entered.
    for (size_t i = 0; i + cellsLeft < cells.size(); ++i)
        enterNumber(cells[i], board().getAnswer(cells[i]));
}

std::vector<Cell> GameHarness::cellsInSight(const ISudokuLayer& shown) {
    // Longer than any fade of a digit, in or out.
    stepBy(1.5);
    stepBy(1.5);
    const Image screen = screenshot();
    const float pixelScale = stage().getPixelScale();
    // Subtracting two converted points cancels the node's position and leaves its width at the
    // scale of the screen.
    const auto worldWidth = [](const Node& node, float width) {
        return node.convertToWorldSpace({width, 0}).x - node.convertToWorldSpace({0, 0}).x;
    };

    std::vector<Cell> cells;
    for (const ISudokuItem* item : shown.getAllSudokuItem()) {
        // A square around the middle of the cell, which a digit's strokes cross and which marks along the cell's
        // edges and in its corners leave alone. A cell without a size of its own sits where its digit does.
        const float width = item->getContentSize().width;
        // An item 80 wide in the world at a pixel scale of 2 gives a reach of 24 pixels to each
        // side of the middle.
        const float reach = pixelScale * (width > 0 ? 0.15F * worldWidth(*item, width) : worldWidth(shown, 10));
        const Vec2 middle = centerOf(*item) * pixelScale;
        const int left = static_cast<int>(middle.x - reach);
        const int right = static_cast<int>(middle.x + reach);
        // World y grows upwards and image rows grow downwards, so y is flipped. At a height of
        // 1000, a middle of 300 and a reach of 20, the rows run from 679 to 719.
        const int top = screen.height() - 1 - static_cast<int>(middle.y + reach);
        const int bottom = screen.height() - 1 - static_cast<int>(middle.y - reach);

        // The ground is what most of the square shows; ink is what stands out from it.
        std::map<std::tuple<int, int, int>, int> shades;
        for (int row = std::max(top, 0); row <= std::min(bottom, screen.height() - 1); ++row)
            for (int column = std::max(left, 0); column <= std::min(right, screen.width() - 1); ++column) {
                const Color pixel = screen.at(column, row);
                ++shades[{pixel.r, pixel.g, pixel.b}];
            }
        // The square was clipped to the image, so a cell that lies wholly off the screen has no
        // pixels and isn't in sight.
        if (shades.empty())
            continue;
        const auto [r, g, b] =
            std::ranges::max_element(shades, {}, [](const auto& shade) { return shade.second; })->first;
        int ink = 0;
        for (const auto& [shade, count] : shades) {
            const auto [sr, sg, sb] = shade;
            // The channel that differs most decides. On a ground of 255, a pixel with one channel
            // at 180 differs by 75 and is ink; at 200 it differs by 55 and is not.
            if (std::max({std::abs(sr - r), std::abs(sg - g), std::abs(sb - b)}) > InkContrast)
                ink += count;
        }
        if (ink >= MinInk)
            cells.push_back(shown.getItemPos(item));
    }
    return cells;
}

} // namespace tilvaro::test
