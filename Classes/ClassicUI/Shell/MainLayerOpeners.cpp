/*
 * Opens the challenge, collection, history, settings and calculator pages and wires their buttons
 * back to this root. Plain pages are built, given their callbacks and pushed by openPage; board
 * tools go through loadBoardToolPage, which starts their loading before the caller pushes them.
 * The page pointers kept here are shared with the game code, which uses them to find pages to drop
 * or update, so each is cleared when its page leaves.
 */
#include "ClassicUI/Pages/Calculator/SudokuCalculatorLayer.h"
#include "ClassicUI/Pages/Calculator/SudokuCalculatorSelectLayer.h"
#include "ClassicUI/Pages/Challenge/ChallengeLayer.h"
#include "ClassicUI/Pages/Collections/SudokuCollectionLayer.h"
#include "ClassicUI/Pages/GameLayer.h"
#include "ClassicUI/Pages/History/HistoryLayer.h"
#include "ClassicUI/Pages/ResultLayer.h"
#include "ClassicUI/Pages/Settings/SettingLayer.h"
#include "ClassicUI/Pages/SudokuSelectLayer.h"
#include "ClassicUI/Shell/MainLayer.h"
#include "Core/Platform/AdSupport.h"
#include "Core/Platform/PerformanceMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Engine/Widgets/Widget.h"

namespace tilvaro {

using namespace engine;

namespace {

void enableEnergySaveMode(bool on) {
    PerformanceMgr::getInstance()->enableEnergySaveMode(on);
}

} // namespace

// The pointer doubles as the sign that the page is open: recordChallenge and onChallengeOver
// ignore a time-out while it is null. The exit button therefore clears it.
void MainLayer::showChallengeLayer() {
    ChallengeLayer* page = ChallengeLayer::create(_pageSize);
    if (!page)
        return;
    page->setCallbackInterface([this](Node*) {
        exitCurPage();
        _challengeLayer = nullptr;
    });
    page->setStartCallback(
        [this](Node*) { startGame(SudokuType::Standard, SudokuDifficulty::Hard, -1, SudokuGameMode::Challenge); });
    _challengeLayer = page;
    openPage(page);
}

void MainLayer::showSudokuCollectionLayer() {
    SudokuCollectionLayer* page = SudokuCollectionLayer::create(_pageSize);
    if (!page)
        return;
    page->setCallbackInterface(
        [this](Node*) {
            exitCurPage();
            _collectionLayer = nullptr;
        },
        [this](SudokuType type, SudokuDifficulty difficulty, int level) {
            startGame(type, difficulty, level, SudokuGameMode::Collection);
        });
    page->setTopbarChangedCallback([this](Node* changed) { onTopbarChanged(changed); });
    // Kept so that onGamePlayable can take this page off the stack once a game chosen here can be
    // played.
    _collectionLayer = page;
    openPage(page);
}

void MainLayer::showHistoryLayer() {
    HistoryLayer* page = HistoryLayer::create(_pageSize);
    if (!page)
        return;
    page->setCallbackInterface([this](Node*) { exitCurPage(); });
    openPage(page);
}

void MainLayer::showSettingLayer() {
    SettingLayer* page = SettingLayer::create(_pageSize);
    if (!page)
        return;
    page->_exitCallback = [this](Node*) { exitCurPage(); };
    openPage(page);
}

void MainLayer::showSudokuCalculaorSelectMenu() {
    SudokuCalculatorSelectLayer* page = SudokuCalculatorSelectLayer::create(_pageSize);
    if (!page)
        return;
    page->setCallbackInterface(
        [this](Node*) {
            exitCurPage();
            _calculatorSelectLayer = nullptr;
        },
        [this, page](SudokuType type) {
            page->showScroll(false, -1);
            // Remembered before the page is made, as in startCalculator, so _sudokuType names the
            // variant last asked for.
            _sudokuType = type;
            addPageAndShow(createCalculatorLayer(type));
        });
    page->setTopbarChangedCallback([this](Node* changed) { onTopbarChanged(changed); });
    _calculatorSelectLayer = page;
    openPage(page);
}

// The returned page is already in the page area and loading, but not on the stack; null when it
// could not be created. The pages beneath are removed only after loading, so that if loading ends
// through the other callback, the player returns to the page they came from.
SudokuCalculatorLayer* MainLayer::createCalculatorLayer(SudokuType type) {
    SudokuCalculatorLayer* page = SudokuCalculatorLayer::createCalculatorLayer(_pageSize, type);
    if (!page)
        return nullptr;
    page->setPlayCallback(
        [this](SudokuType played, ByteView puzzle, ByteView answer) { startTypedInGame(played, puzzle, answer); });
    loadBoardToolPage(*page, [this] {
        // Back from the calculator leads to the main menu.
        removePage(std::exchange(_selectLayer, nullptr));
        removePage(std::exchange(_collectionLayer, nullptr));
        removePage(std::exchange(_calculatorSelectLayer, nullptr));
        removePage(std::exchange(_resultLayer, nullptr));
        // The session has to let go of the game page while _gameLayer still points to it; the next
        // line clears the pointer and drops the page.
        _session.forgetGamePage(_gameLayer);
        removePage(std::exchange(_gameLayer, nullptr));
    });
    return page;
}

// Shared by the calculator and the technique page. The page waits one page width to the right,
// outside the view, until it is pushed. The push must come before the leaving callbacks run,
// because exitCurPage removes whatever is on top, not this page in particular.
void MainLayer::loadBoardToolPage(BoardToolPage& page, std::function<void()> loaded) {
    _panelGame->addChild(&page);
    page.setPosition({_pageSize.width, 0});
    page._exitCallback = [this](Node*) {
        enableEnergySaveMode(false);
        exitCurPage();
        AdSupport::getInstance()->showAdBanner(false);
    };
    page.setTopbarChangedCallback([this](Node* changed) { onTopbarChanged(changed); });
    // The callback is moved into the lambda because loading can outlast this call. The banner is
    // requested only after loading, so the second callback, which leaves the page instead, has no
    // banner to hide.
    page.loadLayerLaszy(
        [loaded = std::move(loaded)](Node*) {
            loaded();
            enableEnergySaveMode(true);
            AdSupport::getInstance()->showAdBanner(PlatformSupport::getDisplayRatio() >
                                                   PlatformSupport::StandardDisplayRatio - 1);
        },
        [this](Node*) {
            enableEnergySaveMode(false);
            exitCurPage();
        });
}

void MainLayer::startTypedInGame(SudokuType type, ByteView puzzle, ByteView answer) {
    _sudokuType = type;
    // A typed-in puzzle has no rating and no place in a list, hence Unrated and level 0. The
    // TypedIn mode also makes the result page's new game button lead back to the calculator.
    _session.startSudokuByInput({type, SudokuDifficulty::Unrated, 0, SudokuGameMode::TypedIn}, puzzle, answer);
}

void MainLayer::startSudokuByInput(const Grid& puzzle, const Grid& answer) {
    _session.startSudokuByInput(puzzle, answer);
}

} // namespace tilvaro
