// The root as the host of its games. The session decides what is stored and recorded; here the game page and the
// result page go on the stack, and the challenge and the count of solves keep what is theirs.

#include "ClassicUI/Pages/Challenge/ChallengeLayer.h"
#include "ClassicUI/Pages/Collections/SudokuCollectionLayer.h"
#include "ClassicUI/Pages/GameLayer.h"
#include "ClassicUI/Pages/ResultLayer.h"
#include "ClassicUI/Pages/SudokuSelectLayer.h"
#include "ClassicUI/Shell/MainLayer.h"
#include "ClassicUI/Shell/MainMenu.h"
#include "ClassicUI/Widgets/LoadingUI.h"
#include "Core/Platform/AdSupport.h"
#include "Core/Platform/PerformanceMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Settings/ChallengeDataMgr.h"
#include "Engine/Widgets/Widget.h"
#include "Generator/SudokuMgr.h"
#include "SudokuUI/Game/GameResult.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr std::string_view TutorialTimer = "run_check_tutorialdata";
constexpr float PollInterval = 0.01F;

void enableEnergySaveMode(bool on) {
    PerformanceMgr::getInstance()->enableEnergySaveMode(on);
}

GameLayer& classicPage(IGamePage& page) {
    return dynamic_cast<GameLayer&>(page);
}

/// Whether this look goes on with a game of that kind at the next launch. What it is given was read from the disk,
/// and so is not trusted.
bool isContinued(const GameKind& game) {
    if (game.mode == SudokuGameMode::Collection)
        return game.type == SudokuType::Sudoku17 || game.type == SudokuType::Hardest;
    if (game.mode != SudokuGameMode::Practise)
        return false;
    const bool rated = game.difficulty >= SudokuDifficulty::Easy && game.difficulty <= SudokuDifficulty::Expert;
    const std::vector<SudokuType> playable = SudokuSelectLayer::getSudokuList();
    return rated && std::ranges::find(playable, game.type) != playable.end();
}

} // namespace

SessionRules MainLayer::sessionRules() {
    // Plain, as this look has always stored it, and read at once, as the start-up waits for it.
    return {.keepsSlots = false,
            .compressesRunningGame = false,
            .readsLastGameInBackground = false,
            .newGameOnNewPage = true,
            .continues = &isContinued};
}

IGamePage* MainLayer::createGamePage(const GameKind& game) {
    GameLayer* page = GameLayer::createGameLayer(_pageSize, game.type, game.difficulty, game.level, game.mode);
    if (!page)
        return nullptr;
    _panelGame->addChild(page);
    page->setPosition({_pageSize.width, 0});
    page->setTopbarChangedCallback([this](Node* changed) { onTopbarChanged(changed); });
    if (game.mode == SudokuGameMode::Challenge)
        page->setSudokuChallengeTime(ChallengeDataMgr::getInstance()->getChallengeTime());
    return page;
}

void MainLayer::showGamePage(IGamePage& page) {
    addPageAndShow(&classicPage(page));
}

void MainLayer::showContinuedGamePage(IGamePage& page) {
    GameLayer& layer = classicPage(page);
    _mainMenu->setPosition({-_pageSize.width, 0});
    _gameLayer = &layer;
    layer.setPosition({0, 0});
    _pages.emplace_back(&layer);
}

void MainLayer::leaveGamePage(IGamePage& page) {
    GameLayer* layer = &classicPage(page);
    if (layer == getCurPage())
        exitCurPage();
    else if (std::ranges::find(_pages, layer, &Retained<IPage>::get) != _pages.end())
        removePage(layer);
    else
        layer->removeFromParent();
    if (_gameLayer == layer)
        _gameLayer = nullptr;
}

void MainLayer::onGamePlayable(IGamePage& page) {
    GameLayer* layer = &classicPage(page);
    if (layer->getSudokuGameMode() == SudokuGameMode::Practise)
        showTutorialButton(true);
    // Back from the game leads to the main menu.
    removePage(std::exchange(_selectLayer, nullptr));
    removePage(std::exchange(_collectionLayer, nullptr));
    removePage(std::exchange(_resultLayer, nullptr));
    // The game that this one replaces, under its result.
    if (_gameLayer != layer)
        removePage(std::exchange(_gameLayer, nullptr));
    _gameLayer = layer;
    enableEnergySaveMode(true);
}

void MainLayer::onGameStopped() {
    showTutorialButton(false);
    enableEnergySaveMode(false);
}

void MainLayer::showBanner(bool show) {
    constexpr int SquatDisplay = PlatformSupport::StandardDisplayRatio - 1;
    AdSupport::getInstance()->showAdBanner(show && PlatformSupport::getDisplayRatio() > SquatDisplay);
}

void MainLayer::openResult(const GameResult& result) {
    ResultLayer* page = ResultLayer::create(result.mode, result.type, _pageSize);
    if (!page)
        return;
    _panelGame->addChild(page);
    const auto thenLeave = [this](const NodeCallback& action) {
        return [this, action](Node* shown) {
            notify(action, shown);
            _resultLayer = nullptr;
            exitCurPage();
        };
    };
    const NodeCallback back = thenLeave(result.back);
    // A typed-in game's next one is typed in, in the calculator under the game. Any other comes over this page,
    // which goes once it can be played.
    page->setCallbackInterface(back, thenLeave(result.restart),
                               result.mode == SudokuGameMode::TypedIn ? back : result.newGame);
    _resultLayer = page;
    addPageAndShow(page);
    page->show(result);
}

void MainLayer::openTrainingCompleted(const std::string& /*technique*/, std::function<void()> back,
                                      std::function<void()> /*next*/) {
    back();
}

void MainLayer::onGameRecorded(const GameKind& /*game*/) {
    if (_solveCount < SolveCountRange.most)
        setSolveCount(_solveCount + 1);
}

void MainLayer::setSolveCount(int count) {
    _solveCount = count;
    if (_wideTile)
        _wideTile->setCompletedCount(count);
    if (_storedSolveCount)
        _storedSolveCount->setInt(count);
}

void MainLayer::recordChallenge(bool solved, std::int64_t seconds) {
    // A time-out counts against the limit only while the limit is in view.
    if (solved || _challengeLayer)
        ChallengeDataMgr::getInstance()->completedSudoku(solved, seconds);
}

void MainLayer::onChallengeOver(bool solved) {
    if (!solved && !_challengeLayer)
        return;
    _session.leaveGame();
    if (_challengeLayer)
        _challengeLayer->updateTimeData();
}

bool MainLayer::saveGame() const {
    if (_storedSolveCount)
        _storedSolveCount->saveData();
    return _session.saveGame();
}

void MainLayer::onNothingToContinue() {
    _loadingLayer = LoadingUI::createLayer(_visibleSize);
    addChild(_loadingLayer);
    schedule(TutorialTimer, PollInterval, [this](float) { run_check_tutorialdata(); });
}

void MainLayer::run_check_tutorialdata() {
    if (!SudokuMgr::getInstance()->isSudokuMgrReady())
        return;
    unschedule(TutorialTimer);
    if (!_loadingLayer)
        return;
    _loadingLayer->stopLoadingAnimation();
    const auto gone = [this] { std::exchange(_loadingLayer, nullptr)->removeFromParent(); };
    _loadingLayer->runAction(act::sequence({act::fadeOut(SlideTime), act::call(gone)}));
}

} // namespace tilvaro
