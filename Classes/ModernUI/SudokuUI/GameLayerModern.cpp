/*
 * Builds the page around a game and handles its title, top bar, settings window and exit. Creation
 * runs from createGameLayer through init to initUI, which stacks the parts; taps on the top bar
 * then go to the ILayer hooks that this class overrides. The flags _ready, _completed and
 * _abandoned are shared with the loading steps and decide whether a tap may still act on the game.
 */
#include "ModernUI/SudokuUI/GameLayerModern.h"

#include "Core/Common/CommonFunc.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Scene/Stage.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/Kits/LookKits.h"
#include "SudokuUI/SudokuLED/LEDNumberCache.h"
#include "Toolkit/Feedback.h"
#include "Toolkit/LayerMgr.h"
#include "XUI/Interface/IBackgroundLayer.h"
#include "XUI/Interface/IXForegroundLayer.h"
#include "XUI/Interface/IXPopSettingLayer.h"
#include "XUI/Interface/IXTopbar.h"

namespace tilvaro {

using namespace engine;

GameLayerModern* GameLayerModern::createGameLayer(Size size, SudokuType type, SudokuDifficulty difficulty, int level,
                                                  SudokuGameMode mode, Look look) {
    // The arguments are in the order of init, which takes the mode before the level, unlike this
    // function.
    return create<GameLayerModern>(size, type, difficulty, mode, level, look);
}

bool GameLayerModern::init(Size size, SudokuType type, SudokuDifficulty difficulty, SudokuGameMode mode, int level,
                           Look look) {
    // The game's kind, the look and the size must be set before initUI, which reads the look and
    // the size.
    setGame(type, difficulty, mode, level);
    _look = look;
    setContentSize(size);
    return initUI();
}

bool GameLayerModern::initUI() {
    Node* background = IBackgroundLayer::createBackground(_look);
    Node* foreground = IXForegroundLayer::createForeground(_look);
    _topbar = IXTopbar::createTopbar(_look);
    // Checked before anything is added. A look that lacks one of these parts makes init fail,
    // which is how createGameLayer comes to return null.
    if (!background || !foreground || !_topbar)
        return false;

    _container = add<Node>();
    _container->setContentSize(getContentSize());
    // The host layer carries the background inside the container. The top bar and the foreground
    // are added to the page itself afterwards, and so lie over both.
    _hostLayer = _container->add<Node>();
    _hostLayer->setContentSize(getContentSize());
    _hostLayer->addChild(background);
    initTopbar();
    addChild(foreground);
    return true;
}

bool GameLayerModern::hasOwnTopBar() const {
    // The bar is tested first because it is null until initUI has made it.
    return _topbar && _topbar->replacesRootBar();
}

void GameLayerModern::initTopbar() {
    addChild(_topbar);
    _topbar->setPosition({0, getContentSize().height});
    _topbar->setTopLeftButton(getTopLeftButtonType());
    _topbar->setTopRightButton(getTopRightButtonType());

    // Makes a tap handler from a hook of ILayer. The call through the member pointer is virtual,
    // so onBack and onMore of this class run. The hook's answer in handled is not used here.
    const auto clickAnd = [this](void (ILayer::*hook)(bool&)) {
        return [this, hook](Node*) {
            playClickSound();
            bool handled = false;
            (this->*hook)(handled);
        };
    };
    _topbar->_backCallback = clickAnd(&ILayer::onBack);
    _topbar->_moreCallback = clickAnd(&ILayer::onMore);
    _topbar->_tutorialCallback = clickAnd(&ILayer::onTutorial);
    _topbar->_settingCallback = clickAnd(&ILayer::onSetting);
    _topbar->_shareCallback = clickAnd(&ILayer::onShare);
    _topbar->_historyCallback = [](Node*) { playClickSound(); };
}

void GameLayerModern::onExit() {
    ILayer::onExit();
    LEDNumberCache::destroyInstance();
}

void GameLayerModern::setTitle(const std::string& title) {
    // Remembered apart from the bars, so that showTitle can blank them and later bring the same
    // title back.
    _title = title;
    LayerMgr::getInstance()->setTopTitle(this, title);
    _topbar->setTitle(title);
}

void GameLayerModern::showTitle(bool show) {
    const std::string& title = show ? _title : CommonFunc::getEmptyString();
    LayerMgr::getInstance()->setTopTitle(this, title);
    _topbar->setTitle(title);
}

void GameLayerModern::setSaveEnergy(bool save) {
    // Stored before the manager is told, so isSaveEnergyMode already gives the new value if it is
    // asked during the call.
    _saveEnergy = save;
    LayerMgr::getInstance()->changeEnergyMode();
}

void GameLayerModern::restartCurrentLevel() {
    if (!_game)
        return;
    // The game is restarted first and then set running, and clearing _completed lets onBack and
    // onMore act again.
    _game->restartGame();
    _game->resumeGame();
    _completed = false;
    // A solved game took no touches.
    enableControl(true);
}

// Does nothing once the game is solved or the page is being left. Otherwise it only opens the
// dialog; leaving happens in the callback, which checks both flags again because they can change
// while the dialog is open.
void GameLayerModern::onBack(bool& /*handled*/) {
    if (_completed || _abandoned)
        return;
    const StringMgr& texts = *StringMgr::getInstance();
    // The exchange sets _abandoned and tells whether it was set before, so two confirmed dialogs
    // still run the exit callback only once.
    const auto leave = [this](Node*) {
        // A load that has failed meanwhile has left the page already, and a game that was solved meanwhile leaves by
        // its result window.
        if (!_completed && !std::exchange(_abandoned, true))
            runExitCallback();
    };
    // In the dialog of the game's own look.
    if (GameKit* kit = kits::game(_look))
        kit->showDialog(texts.getTextOfExitGame(), texts.getTextOfExitConfirmTitle(), guard(leave), {});
}

void GameLayerModern::onMore(bool& /*handled*/) {
    // A solved game is on its way to the result window, and must not be restarted under it.
    IXPopSettingLayer* popUp = _completed || _abandoned ? nullptr : IXPopSettingLayer::createLayer(_look);
    // Null covers both a page that must not open the window and a look that has none.
    if (!popUp)
        return;
    // The window hangs on the running scene and not on this page, so it is not removed along with
    // the page.
    stage().getRunningScene()->addChild(popUp);
    // Uses only the node it is given, so closing the window needs nothing from the page.
    popUp->_closeCallback = [](Node* closed) { closed->removeFromParent(); };
    popUp->_tutorialCallback = guard([this](Node*) { showTutorial(); });
    // The window can be opened while a game is still loading, so _ready is tested at the tap and
    // not when the window is made. The restart below does the same.
    popUp->_noteCallback = guard([this](Node*) {
        if (_ready)
            _game->showNote(true);
    });
    popUp->_restartCallback = guard([this](Node*) {
        if (_ready)
            _game->confirmRestart();
    });
    // The five display switches share one handler, which applies all the display settings again
    // instead of working out which one changed.
    for (NodeCallback* changed :
         {&popUp->_highlightAreaCallback, &popUp->_highlightNotesCallback, &popUp->_highlightSameNumbersCallback,
          &popUp->_numberCountCallback, &popUp->_autoRemoveCandidatesCallback})
        *changed = guard([this](Node*) { applyDisplaySettings(); });
}

void GameLayerModern::onTopTitleClicked() {
    // The title is inert while the game loads and after it is solved.
    if (_ready && !_completed)
        showTutorial();
}

// A look for which there is no page kit opens nothing.
void GameLayerModern::showTutorial() {
    // The paper look shows its own over the game.
    if (PageKit* kit = kits::pages(_look))
        kit->openTutorial(*this, _type);
}

} // namespace tilvaro
