// How the game page brings a game into view. A new one and a restored one both wait to the right of the page, behind
// the loading screen, and then slide in.

#include "Core/Feedback/SoundMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Base/Clock.h"
#include "Engine/Scene/Stage.h"
#include "ModernUI/SudokuUI/GameLayerModern.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "Toolkit/Callback.h"
#include "Toolkit/ILoadingUI.h"
#include "Toolkit/LayerMgr.h"
#include "Toolkit/UIBase.h"

namespace tilvaro {

using namespace engine;

namespace {

// The loading screen stays this long at least, so that it does not flicker.
constexpr float ShortestLoad = 0.5F;
constexpr float ShortestRestore = 0.45F;

constexpr float RestoreFadeTime = 0.6F;
constexpr float TipHeight = 0.55F;
constexpr Vec2 CancelledLoadingPlace{500, 0};

} // namespace

// The screen's cancel step looks up _cancelCallback only when it runs, so cancelling and
// onLoadFailed end in the same callback. createLoadingUI comes before the game because it sets
// _loadStart and clears _abandoned, and the game's failure callback relies on both.
bool GameLayerModern::loadGameLaszy(NodeCallback ready, NodeCallback cancel) {
    _cancelCallback = std::move(cancel);
    createLoadingUI([this] { notify(_cancelCallback, this); });
    _game = createSudokuLaszy(std::move(ready));
    return true;
}

// Starts a fresh wait: the clock restarts, an earlier cancel is forgotten, and a screen still held
// in _loadingUI is replaced.
void GameLayerModern::createLoadingUI(std::function<void()> cancel) {
    _loadStart = now();
    _abandoned = false;
    if (_loadingUI)
        _loadingUI->removeFromParent();
    _loadingUI = createLoadingScreen();
    _container->addChild(_loadingUI);
    dynamic_cast<ILoadingUI&>(*_loadingUI).setMenuCallback([this, cancel = std::move(cancel)](Node*) {
        // The flag goes first, so that steps still waiting in unlessAbandoned are dropped. The
        // animation stops before cancel runs, because cancelNewGame empties _loadingUI and
        // stopLoadingAnimation would then find no screen.
        _abandoned = true;
        stopLoadingAnimation();
        cancel();
    });
    setTitle(StringMgr::getInstance()->getTextOfLoading());
}

ISudokuGame* GameLayerModern::createSudokuLaszy(NodeCallback ready) {
    ISudokuGame* game = createSudokuGame();
    if (!game)
        return nullptr;
    _hostLayer->addChild(game);
    game->setPosition({getContentSize().width, 0});
    game->createLayerLaszy(_type, _difficulty, _mode, _level, _look,
                           [this, ready = std::move(ready)](Node*) { notify(ready, this); });
    // A failure also waits out ShortestLoad, and is dropped if the player cancels in that time.
    game->setLoadFailedCallback([this](Node*) { afterLoadingFor(ShortestLoad, [this] { onLoadFailed(); }); });
    followEndOf(*game);
    return game;
}

// Returns false when there is no game, and then done is not called. _ready stays false until the
// reveal sets it.
bool GameLayerModern::loadLevel(int level, NodeCallback done) {
    _ready = false;
    if (_game)
        _game->loadLevel(level, revealWhenLoaded(std::move(done)));
    return _game != nullptr;
}

bool GameLayerModern::loadLevelByInput(ByteView puzzle, ByteView answer, NodeCallback done) {
    _ready = false;
    if (_game)
        _game->loadLevelByInput(puzzle, answer, revealWhenLoaded(std::move(done)));
    return _game != nullptr;
}

NodeCallback GameLayerModern::revealWhenLoaded(NodeCallback done) {
    return [this, done = std::move(done)](Node*) { onCreateGameLaszyCompleted(done); };
}

void GameLayerModern::onCreateGameLaszyCompleted(NodeCallback done) {
    if (_abandoned)
        return;
    applyDisplaySettings();
    LayerMgr& layers = *LayerMgr::getInstance();
    layers.setTopLeftButton(this, getTopLeftButtonType());
    layers.setTopRightButton(this, getTopRightButtonType());
    layers.setTopTitle(this, StringMgr::getInstance()->getSudokuName(_type));

    // The slide and the fade start together and both take SlideTime. onLoadSudokuCompleted hangs
    // on the slide and done on the fade, so neither may count on the other having run.
    afterLoadingFor(ShortestLoad, [this, done = std::move(done)] {
        _ready = true;
        SoundMgr::getInstance()->playStart();
        slideGameIn([this] { _game->onLoadSudokuCompleted(); });
        setTitle(StringMgr::getInstance()->getSudokuGameTitle(_type, _difficulty, _mode, _level));
        LayerMgr::getInstance()->changeBackgroundOpacity(this, getLayerOpacity());
        fadeOutLoadingUI(SlideTime, [this, done] { notify(done, this); });
    });
}

// Makes no loading screen of its own, so one has to be up already for the fade at the end. The
// clock restarts here, so ShortestRestore counts from this call.
bool GameLayerModern::restoreGame(const GameRecord& record, NodeCallback done) {
    _ready = false;
    _loadStart = now();
    return _game && _game->restoreGame(record, [this, done = std::move(done)](Node*) {
        afterLoadingFor(ShortestRestore, [this, done] {
            onRestoreSudokuCompleted();
            notify(done, this);
        });
    });
}

void GameLayerModern::onRestoreSudokuCompleted() {
    slideGameIn({});
    setTitle(StringMgr::getInstance()->getSudokuName(_type));
    // The first second counts from when the player can play.
    fadeOutLoadingUI(RestoreFadeTime, [this] { _game->resumeGame(); });
    applyDisplaySettings();
    _ready = true;
}

// Does nothing without a game or while another new one is loading. The old game moves out of view
// but stays in _game until the next one has loaded.
void GameLayerModern::newGame(NodeCallback done) {
    if (!_game || _nextGame)
        return;
    setSaveEnergy(false);
    _completed = false;
    _ready = false;
    _game->setPosition({getContentSize().width, 0});

    _nextGame = createSudokuLaszy({});
    createLoadingUI([this] { cancelNewGame(); });
    _nextGame->loadLevel(_level, [this, done = std::move(done)](Node*) {
        _game->removeFromParent();
        // The swap comes before the reveal, since slideGameIn and onLoadSudokuCompleted act on
        // _game. Emptying _nextGame lets newGame run again.
        _game = std::exchange(_nextGame, nullptr);
        onCreateGameLaszyCompleted([this, done](Node*) {
            notify(done, this);
            enableControl(true);
        });
    });
}

// Both fields are emptied at once. The screen slides on by itself, and a createLoadingUI in the
// meantime does not cut it short.
void GameLayerModern::cancelNewGame() {
    if (_nextGame)
        std::exchange(_nextGame, nullptr)->removeFromParent();
    if (Node* screen = std::exchange(_loadingUI, nullptr))
        screen->runAction(act::sequence({act::moveTo(SlideTime, CancelledLoadingPlace), act::removeSelf()}));
}

void GameLayerModern::onLoadFailed() {
    // With the flag set first, the fade below still removes the screen, but its finish step and
    // any waiting reveal are skipped.
    _abandoned = true;
    fadeOutLoadingUI(SlideTime, {});
    // The tip has to outlive the page.
    UIBase::showTips(StringMgr::getInstance()->getTextOfTipUnknowError(), stage().getRunningScene(), TipHeight);
    notify(_cancelCallback, this);
}

void GameLayerModern::afterLoadingFor(float seconds, std::function<void()> next) {
    // With 0.5 asked for and 0.2 seconds gone, 0.3 are left. After 0.8 seconds the difference is
    // -0.3, which max turns into no further delay.
    const auto left = static_cast<float>(std::max(0.0, seconds - (now() - _loadStart)));
    _container->runAction(act::sequence({act::delay(left), unlessAbandoned(std::move(next))}));
}

void GameLayerModern::slideGameIn(std::function<void()> done) {
    _game->runAction(act::sequence({act::moveTo(SlideTime, {}), unlessAbandoned([this, done = std::move(done)] {
                                        _game->resumeGame();
                                        notify(done);
                                    })}));
}

void GameLayerModern::stopLoadingAnimation() {
    // The cast also gives null when there is no screen, so this may be called at any time.
    if (auto* screen = dynamic_cast<ILoadingUI*>(_loadingUI))
        screen->stopLoadingAnimation();
}

// Needs a screen in _loadingUI and empties the field at once, though the screen lives on until its
// fade ends. The finish step sets save energy back to true after newGame turned it off.
void GameLayerModern::fadeOutLoadingUI(float seconds, std::function<void()> done) {
    stopLoadingAnimation();
    const Action finish = unlessAbandoned([this, done = std::move(done)] {
        setSaveEnergy(true);
        notify(done);
    });
    std::exchange(_loadingUI, nullptr)->runAction(act::sequence({act::fadeOut(seconds), finish, act::removeSelf()}));
}

// The flag is read when the step's turn comes, not when the sequence is built, so a cancel during
// a delay or a slide still counts.
Action GameLayerModern::unlessAbandoned(std::function<void()> step) {
    return act::call([this, step = std::move(step)] {
        if (!_abandoned)
            step();
    });
}

} // namespace tilvaro
