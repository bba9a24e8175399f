/*
 * Puts puzzles into the classic game page while a loading screen covers it. loadGameLaszy makes
 * the screen and the game; loadLevel, loadLevelByInput or restoreGame then fills that game. The
 * two level loads end in onCreateGameLaszyCompleted, which holds the screen for a minimum time
 * before revealing the board. newGame builds a second game in _pendingGame and swaps it into _game
 * once the screen has faded. Giving up sets _abandoned, which the later steps test because their
 * callbacks can still arrive.
 */
#include "ClassicUI/Pages/GameLayer.h"
#include "ClassicUI/Widgets/LoadingUI.h"
#include "Core/Feedback/SoundMgr.h"
#include "Core/Platform/PerformanceMgr.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Base/Clock.h"
#include "Engine/Rendering/Sprite.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/Kits/LookKits.h"
#include "Toolkit/Callback.h"
#include "Toolkit/ILayer.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float RestoreFadeTime = 0.6F;
constexpr float CancelledSlideTime = 0.3F;

void enableEnergySaveMode(bool on) {
    PerformanceMgr::getInstance()->enableEnergySaveMode(on);
}

} // namespace

// Mode and title are stored before the notification, so whoever answers it reads the new pair.
void GameLayer::askTopbar(TOP_BAR_MODE mode, const std::string& title) {
    setCurTopbarMode(mode);
    setCurTopbarTitle(title.c_str());
    notifyTopbarChanged();
}

// True even when no game could be made: that failure comes a moment later and ends in `cancelled`,
// not in the return value.
bool GameLayer::loadGameLaszy(NodeCallback created, NodeCallback cancelled) {
    _loadStartTime = now();
    createLoadingUI(std::move(cancelled));
    _game = createSudokuLaszy(std::move(created));
    return true;
}

void GameLayer::createLoadingUI(NodeCallback cancelled) {
    _abandoned = false;
    // One slot for the current load: starting a new game replaces the callback that the first load
    // left here.
    _cancelledCallback = std::move(cancelled);
    _loadingLayer = LoadingUI::createLayer(_size);
    addChild(_loadingLayer);
    _loadingLayer->setMenuCallback([this](Node*) {
        // Set before the callback runs, so that a reveal already under way stops at its next step.
        _abandoned = true;
        if (_loadingLayer)
            _loadingLayer->stopLoadingAnimation();
        notify(_cancelledCallback, this);
    });
    askTopbar(TOP_BAR_MODE::Menu, StringMgr::getInstance()->getTextOfLoading());
}

ISudokuGame* GameLayer::createSudokuLaszy(NodeCallback created) {
    GameKit* kit = kits::game(Look::Classic);
    ISudokuGame* game = kit ? kit->createGame() : nullptr;
    if (!game) {
        // Told once this call has returned, as a load would be.
        scheduleOnce("noGame", 0, [this] { failLoading(nullptr); });
        return nullptr;
    }
    _container->addChild(game);
    followEndOf(*game);
    // The failed game is passed on, so that failLoading can tell a current game from one already
    // dropped.
    game->setLoadFailedCallback([this](Node* failed) { failLoading(static_cast<ISudokuGame*>(failed)); });
    game->createLayerLaszy(_type, _difficulty, _mode, _level, Look::Classic,
                           [this, created = std::move(created)](Node*) { notify(created, this); });
    // After the mode, for which the clock counts it down.
    game->setSudokuChallengeTime(_challengeTime);
    return game;
}

// Null means that no game could be made at all. A game that is neither the current nor the pending
// one has been dropped, and its failure must not cancel the load now running.
void GameLayer::failLoading(ISudokuGame* game) {
    // A puzzle that cannot be had is given up as the player would give it up.
    if (_loadingLayer && !_abandoned && (game == nullptr || game == _game || game == _pendingGame)) {
        bool handled = false;
        _loadingLayer->onTopMenu(handled);
    }
}

// The level comes from _level; the argument is not used. Without a game the result is false and
// `loaded` is not called.
bool GameLayer::loadLevel(int /*level*/, NodeCallback loaded) {
    _ready = false;
    if (!_game)
        return false;
    _game->loadLevel(_level, [this, loaded = std::move(loaded)](Node*) {
        applySettings();
        onCreateGameLaszyCompleted(loaded);
    });
    return true;
}

bool GameLayer::loadLevelByInput(ByteView puzzle, ByteView answer, NodeCallback loaded) {
    _ready = false;
    if (!_game)
        return false;
    _game->loadLevelByInput(puzzle, answer, [this, loaded = std::move(loaded)](Node*) {
        applySettings();
        onCreateGameLaszyCompleted(loaded);
    });
    return true;
}

// Reveals the loaded board in steps run by the loading screen itself. Each step tests _abandoned
// again, since the player can give up during the wait or the fade.
void GameLayer::onCreateGameLaszyCompleted(NodeCallback then) {
    if (_abandoned || !_loadingLayer)
        return;
    const double elapsed = now() - _loadStartTime;
    // Only the rest of the minimum is waited out: with a minimum of 1 s, a load of 0.3 s waits 0.7
    // s more, and one of 2 s waits none.
    const auto delay = static_cast<float>(elapsed < MinimumLoadingTime ? MinimumLoadingTime - elapsed : 0);
    LoadingUI* loading = _loadingLayer;
    const auto shown = [this, loading] {
        if (_abandoned)
            return;
        _ready = true;
        askTopbar(TOP_BAR_MODE::Menu, "TILVARO");
        loading->stopLoadingAnimation();
    };
    const auto started = [this] {
        if (!_abandoned)
            SoundMgr::getInstance()->playStart();
    };
    const auto finished = [this, loading, then = std::move(then)] {
        if (_abandoned)
            return;
        if (_game)
            _game->resumeGame();
        notify(then, this);
        loading->removeFromParent();
        // `then` may have begun another load, whose screen must not be forgotten here.
        if (_loadingLayer == loading)
            _loadingLayer = nullptr;
    };
    loading->runAction(act::sequence(
        {act::delay(delay), act::call(shown), act::call(started), act::fadeOut(SlideTime), act::call(finished)}));
}

bool GameLayer::restoreGame(const GameRecord& record, NodeCallback restored) {
    _ready = false;
    if (!_game)
        return false;
    return _game->restoreGame(record, [this, restored = std::move(restored)](Node*) {
        if (_abandoned)
            return;
        // Taken out of the member at once, so from here a late failure finds no loading screen and
        // cancels nothing. There is no minimum wait; the clock starts only when the fade is over.
        if (LoadingUI* loading = std::exchange(_loadingLayer, nullptr)) {
            loading->stopLoadingAnimation();
            loading->runAction(act::sequence({act::fadeOut(RestoreFadeTime), act::call([this] {
                                                  if (_game)
                                                      _game->resumeGame();
                                              }),
                                              act::removeSelf()}));
        }
        applySettings();
        _ready = true;
        askTopbar(TOP_BAR_MODE::Menu, "TILVARO");
        notify(restored, this);
    });
}

void GameLayer::newGame(NodeCallback done) {
    enableEnergySaveMode(false);
    _ready = false;
    showRestartConfirmMenu(false);
    showSideMenu(false);
    _loadStartTime = now();

    // May be null. The failure is scheduled rather than reported at once, so it finds the loading
    // screen made next and takes the cancel path below, which also turns energy saving back on.
    _pendingGame = createSudokuLaszy({});
    createLoadingUI([this](Node*) {
        enableEnergySaveMode(true);
        _abandoned = true;
        // The old game goes on behind the question, and can still be saved.
        _ready = true;
        showSideMenu(true);
        showRestartConfirmMenu(true);
        if (ISudokuGame* pending = std::exchange(_pendingGame, nullptr))
            pending->removeFromParent();
        if (LoadingUI* loading = std::exchange(_loadingLayer, nullptr))
            loading->runAction(act::sequence({act::moveTo(CancelledSlideTime, {SideMenuWidth, 0}), act::removeSelf()}));
        askTopbar(TOP_BAR_MODE::Menu, "TILVARO");
    });
    if (!_pendingGame)
        return;
    _pendingGame->loadLevel(_level, [this, done = std::move(done)](Node*) {
        enableEnergySaveMode(true);
        // Runs after the fade. Until here _game is still the old puzzle, which is why cancelling
        // needs no restoring.
        onCreateGameLaszyCompleted([this, done](Node*) {
            if (_game)
                _game->removeFromParent();
            _game = std::exchange(_pendingGame, nullptr);
            _completed = false;
            applySettings();
            _game->resumeGame();
            notify(done, this);
        });
    });
}

void GameLayer::restart() {
    if (_game)
        _game->restartGame();
    showRestartConfirmMenu(false);
    showSideMenu(false);
    _completed = false;
}

void GameLayer::restartCurrentLevel() {
    restart();
    // After a solve the clock has stopped, and no menu was open to start it again on closing.
    if (_game && !_tutorialShown)
        _game->resumeGame();
}

// Kept as well as passed on, so that a game made later starts with it.
void GameLayer::setSudokuChallengeTime(int seconds) {
    _challengeTime = seconds;
    if (_game)
        _game->setSudokuChallengeTime(seconds);
}

// Asks the game, not the stored value: 0 without a game, even after a time was set.
int GameLayer::getSudokuChallengeTime() const {
    return _game ? _game->getSudokuChallengeTime() : 0;
}

Sprite* GameLayer::getSudokuSnapshot() const {
    return _game ? _game->getSudokuSnapshot() : nullptr;
}

} // namespace tilvaro
