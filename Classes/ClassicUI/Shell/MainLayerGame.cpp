#include "ClassicUI/Pages/Collections/SudokuCollectionLayer.h"
#include "ClassicUI/Pages/GameLayer.h"
#include "ClassicUI/Pages/ResultLayer.h"
#include "ClassicUI/Pages/SudokuSelectLayer.h"
#include "ClassicUI/Shell/MainLayer.h"
#include "ClassicUI/Shell/MainMenu.h"
#include "ClassicUI/Widgets/LoadingUI.h"
#include "Core/ConfigStringMgr.h"
#include "Core/Feedback/SoundMgr.h"
#include "Core/Platform/AdSupport.h"
#include "Core/Platform/PerformanceMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/SaveCoreData.h"
#include "Core/Settings/ChallengeDataMgr.h"
#include "Core/Storage/DataBaseSupport.h"
#include "Core/Storage/SudokuRecordDB.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Base/Log.h"
#include "Engine/Widgets/Widget.h"
#include "Generator/CollectionProgress.h"
#include "Generator/SudokuMgr.h"
#include "SudokuUI/Game/ISudokuGame.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr std::string_view TutorialTimer = "run_check_tutorialdata";

void setGameRunning(bool running) {
    PlatformSupport::getInstance()->setGameRunning(running);
}

void enableEnergySaveMode(bool on) {
    PerformanceMgr::getInstance()->enableEnergySaveMode(on);
}

/// Below a board, on screens that have room for it.
void showBannerIfRoom() {
    constexpr int SquatDisplay = PlatformSupport::StandardDisplayRatio - 1;
    AdSupport::getInstance()->showAdBanner(PlatformSupport::getDisplayRatio() > SquatDisplay);
}

bool isContinuedAtLaunch(SudokuGameMode mode) {
    return mode == SudokuGameMode::Practise || mode == SudokuGameMode::Collection;
}

/// Whether this look can go on with a stored game. Its values are read from the disk, and so are not trusted.
bool isPlayableSave(const GameRecord& record) {
    if (record.tag != RecordTag::Save || !isContinuedAtLaunch(record.mode))
        return false;
    if (record.mode == SudokuGameMode::Collection)
        return record.type == SudokuType::Sudoku17 || record.type == SudokuType::Hardest;
    const bool rated = record.difficulty >= SudokuDifficulty::Easy && record.difficulty <= SudokuDifficulty::Expert;
    const std::vector<SudokuType> playable = SudokuSelectLayer::getSudokuList();
    return rated && std::ranges::find(playable, record.type) != playable.end();
}

} // namespace

GameLayer* MainLayer::createGameLayer(SudokuType type, SudokuDifficulty difficulty, int level, SudokuGameMode mode) {
    GameLayer* page = GameLayer::createGameLayer(_pageSize, type, difficulty, level, mode);
    if (!page)
        return nullptr;
    _panelGame->addChild(page);
    page->setPosition({_pageSize.width, 0});
    page->setTopbarChangedCallback([this](Node* changed) { onTopbarChanged(changed); });

    const auto stopPlaying = [] {
        setGameRunning(false);
        enableEnergySaveMode(false);
    };
    page->setCallbackInterface(
        [this, stopPlaying](Node*) {
            stopPlaying();
            showTutorialButton(false);
            exitCurPage();
            _gameLayer = nullptr;
            AdSupport::getInstance()->showAdBanner(false);
        },
        [this, stopPlaying](Node* solved) {
            stopPlaying();
            SoundMgr::getInstance()->playCompleted();
            recordResult(*static_cast<GameLayer*>(solved));
        },
        [this](Node*) { onGameCompleted(); },
        [this, stopPlaying](Node* ended) {
            stopPlaying();
            const auto& game = *static_cast<GameLayer*>(ended);
            // A challenge is lost only against the challenge page's limit.
            if (game.getSudokuGameMode() == SudokuGameMode::Challenge && _challengeLayer)
                recordChallenge(game, false);
        },
        [this](Node*) { onGameOver(); });
    page->loadGameLaszy({}, [this, page, stopPlaying](Node*) {
        stopPlaying();
        exitCurPage();
        // A page whose load was given up is gone, also one that was continuing the last launch's game.
        if (_gameLayer == page)
            _gameLayer = nullptr;
    });
    return page;
}

void MainLayer::startGame(SudokuType type, SudokuDifficulty difficulty, int level, SudokuGameMode mode) {
    _sudokuType = type;
    _sudokuDifficulty = difficulty;
    _sudokuGameMode = mode;
    GameLayer* page = createGameLayer(type, difficulty, level, mode);
    if (!page)
        return;
    page->loadLevel(0, [this, page](Node*) { onGameLoaded(page); });
    if (mode == SudokuGameMode::Challenge)
        page->setSudokuChallengeTime(ChallengeDataMgr::getInstance()->getChallengeTime());
    addPageAndShow(page);
}

void MainLayer::onGameLoaded(GameLayer* page) {
    if (_sudokuGameMode == SudokuGameMode::Practise)
        showTutorialButton(true);
    // Back from the game leads to the main menu.
    removePage(std::exchange(_selectLayer, nullptr));
    removePage(std::exchange(_collectionLayer, nullptr));
    removePage(std::exchange(_resultLayer, nullptr));
    if (_gameLayer != page)
        removePage(std::exchange(_gameLayer, nullptr));
    _gameLayer = page;
    // The flag would otherwise bring back a game stored before, which this one does not replace.
    setGameRunning(isContinuedAtLaunch(_sudokuGameMode));
    enableEnergySaveMode(true);
    showBannerIfRoom();
}

void MainLayer::newGame() {
    if (!_gameLayer)
        return;
    const SudokuType type = _gameLayer->getSudokuType();
    const SudokuGameMode mode = _gameLayer->getSudokuGameMode();
    // The next puzzle to type in is had from the calculator under the game.
    if (mode == SudokuGameMode::TypedIn) {
        removePage(std::exchange(_gameLayer, nullptr));
        _resultLayer = nullptr;
        exitCurPage();
        return;
    }
    int level = _gameLayer->getLevel();
    if (type == SudokuType::Sudoku17 && mode == SudokuGameMode::Collection)
        level = collections::levelAfter(type, level);
    startGame(type, _gameLayer->getSudokuDifficulty(), level, mode);
}

void MainLayer::onGameCompleted() {
    showTutorialButton(false);
    AdSupport::getInstance()->showAdBanner(false);
    AdSupport::getInstance()->showFullScreenAd();
    if (_sudokuGameMode == SudokuGameMode::Challenge) {
        returnToChallenge();
        return;
    }
    if (_sudokuGameMode == SudokuGameMode::Training) {
        exitCurPage();
        _gameLayer = nullptr;
        return;
    }
    openResult();
}

void MainLayer::openResult() {
    if (!_gameLayer)
        return;
    GameLayer& game = *_gameLayer;
    ResultLayer* result = ResultLayer::create(_sudokuGameMode, _sudokuType, _pageSize);
    if (!result)
        return;
    _panelGame->addChild(result);
    result->setCallbackInterface(
        [this](Node*) {
            removePage(std::exchange(_gameLayer, nullptr));
            _resultLayer = nullptr;
            exitCurPage();
        },
        [this](Node*) {
            showBannerIfRoom();
            setGameRunning(isContinuedAtLaunch(_sudokuGameMode));
            if (_gameLayer)
                _gameLayer->restartCurrentLevel();
            exitCurPage();
            _resultLayer = nullptr;
        },
        [this](Node*) { newGame(); });
    _resultLayer = result;
    addPageAndShow(result);

    if (const ISudokuGame* controller = game.getSudokuGame()) {
        result->setSudokuImageWithAnswer(controller->getSudokuImageWithAnswer());
        result->setSudokuImageWithoutAnswer(controller->getSudokuImageWithoutAnswer());
    }
    const StringMgr& texts = *StringMgr::getInstance();
    const SudokuType type = game.getSudokuType();
    const SudokuGameMode mode = game.getSudokuGameMode();
    result->setGameName(texts.getSudokuName(type).c_str());
    result->setGameMode(texts.getGameModeName(mode).c_str());
    result->setTime(game.getSpentTime());
    result->setUseHint(game.getUseHint());

    if (mode == SudokuGameMode::Collection && type == SudokuType::Sudoku17)
        result->setLevel(game.getLevel());
    else if (mode == SudokuGameMode::Practise)
        result->setGameDifficulty(texts.getDifficultyName(game.getSudokuDifficulty()).c_str());
}

void MainLayer::recordResult(const GameLayer& game) {
    // Not only with the result page: the program may end in the pause before it.
    const SudokuType type = game.getSudokuType();
    const SudokuGameMode mode = game.getSudokuGameMode();
    if (mode == SudokuGameMode::Challenge) {
        recordChallenge(game, true);
        return;
    }
    if (mode == SudokuGameMode::Collection) {
        // The hardest puzzle keeps the time of its last solve, the 17 givens the level that is open next.
        if (type == SudokuType::Hardest || type == SudokuType::Sudoku17)
            collections::recordSolved(type, game.getLevel(), game.getSpentTime());
    } else if (mode == SudokuGameMode::Practise) {
        if (const std::optional<GameRecord> record = game.getSudokuData(RecordTag::Result)) {
            SudokuRecordDB::getInstance()->saveSudokuRecordData(type, game.getSudokuDifficulty(), record->serialize());
            setSolveCount(_solveCount + 1);
        }
    }
    // The result and the end of the running game go into the file together.
    saveAllData();
}

void MainLayer::onGameOver() {
    showTutorialButton(false);
    if (_sudokuGameMode == SudokuGameMode::Challenge && _challengeLayer) {
        returnToChallenge();
        return;
    }
    // A game lost outside a challenge stays on the screen, to be restarted or left.
}

void MainLayer::setSolveCount(int count) {
    _solveCount = count;
    if (_wideTile)
        _wideTile->setCompletedCount(count);
    DataBaseSupport::getInstance()->setKeyValue(ConfigStringMgr::getKeyNameOfSolveCount(), std::to_string(count));
}

bool MainLayer::saveGame() const {
    if (!_gameLayer || !_gameLayer->isReady() || !PlatformSupport::getInstance()->isGameRunning() ||
        !isContinuedAtLaunch(_sudokuGameMode))
        return false;
    const std::optional<GameRecord> record = _gameLayer->getSudokuData(RecordTag::Save);
    // Plain, as this look has always stored it.
    return record && DataBaseSupport::getInstance()->saveData(ConfigStringMgr::getKeyNameOfRunningGameData(),
                                                              record->serialize());
}

bool MainLayer::restoreGame() {
    const std::optional<Bytes> stored =
        DataBaseSupport::getInstance()->readData(ConfigStringMgr::getKeyNameOfRunningGameData());
    if (!stored)
        return false;
    const std::optional<GameRecord> record = GameRecord::fromStored(*stored);
    if (!record || !isPlayableSave(*record)) {
        logError("Refused the game in ", ConfigStringMgr::getKeyNameOfRunningGameData(),
                 ": it is no whole record of a game that this look plays");
        return false;
    }

    GameLayer* page = createGameLayer(record->type, record->difficulty, record->level, record->mode);
    if (!page)
        return false;
    const SudokuGameMode mode = record->mode;
    const bool restored = page->restoreGame(*record, [this, mode](Node*) {
        setGameRunning(true);
        enableEnergySaveMode(true);
        showBannerIfRoom();
        if (mode == SudokuGameMode::Practise)
            showTutorialButton(true);
    });
    if (!restored) {
        logError("Refused the game in ", ConfigStringMgr::getKeyNameOfRunningGameData(), ": its blocks do not fit");
        page->removeFromParent();
        setGameRunning(false);
        return false;
    }
    _mainMenu->setPosition({-_pageSize.width, 0});
    _gameLayer = page;
    page->setPosition({0, 0});
    _sudokuType = record->type;
    _sudokuGameMode = record->mode;
    _sudokuDifficulty = record->difficulty;
    _pages.emplace_back(page);
    return true;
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
