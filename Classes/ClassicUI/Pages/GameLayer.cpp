/*
 * Runs the menus and the tutorial around a game. Three menu lists wait beyond the left edge: the
 * side menu, and two questions that slide in over it and take its touch while they are up. Showing
 * the side menu pauses the game and moves it aside, and hiding it resumes the game. The shown
 * flags make repeated calls harmless and decide what the top bar's button closes next. The
 * tutorial comes in from the right while the container leaves to the left, with the game paused
 * meanwhile.
 */
#include "ClassicUI/Pages/GameLayer.h"

#include "ClassicUI/Pages/TutorialLayerInGame.h"
#include "ClassicUI/Widgets/LoadingUI.h"
#include "ClassicUI/Widgets/MenuItems.h"
#include "ClassicUI/Widgets/MenuListEx.h"
#include "Core/Feedback/SoundMgr.h"
#include "Core/Feedback/VibrateMgr.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Texts/StringMgr.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/SudokuLED/LEDNumberCache.h"
#include "Toolkit/Callback.h"
#include "Toolkit/ILayer.h"

#include <functional>

namespace tilvaro {

using namespace engine;

namespace {

constexpr float MenuRowHeight = 90;

/// A switch row that flips a stored display setting and passes the new value on to the game.
struct DisplaySwitch {
    // Held by reference, so the string must live until the row is built. The row's callback keeps
    // a copy of the struct but uses only the member pointers.
    const std::string& text;
    // The three member pointers let one loop build all the display rows: read the setting, store
    // it, and hand it to the running game.
    bool (SettingMgr::*get)() const;
    void (SettingMgr::*set)(bool);
    void (ISudokuGame::*passOn)(bool);
};

void clickFeedback() {
    SoundMgr::getInstance()->playDefaultEffect();
    VibrateMgr::getInstance()->vibratePhone(1);
}

} // namespace

bool GameLayer::init(Size size, SudokuType type, SudokuDifficulty difficulty, SudokuGameMode mode, int level) {
    if (!IPage::init())
        return false;
    // Sets _size, which the menus need for their height, so it comes before initMenu.
    initData(size, type, difficulty, mode, level);
    // Fully transparent; onTutorial slides it out of view while the tutorial is open.
    _container = add<ColorLayer>(colors::Black.withAlpha(0), size);
    initMenu();
    setContentSize(size);
    return true;
}

void GameLayer::initData(Size size, SudokuType type, SudokuDifficulty difficulty, SudokuGameMode mode, int level) {
    _size = size;
    setGame(type, difficulty, mode, level);
    setCurTopbarMode(TOP_BAR_MODE::Menu);
    setCurTopbarTitle("TILVARO");
}

void GameLayer::onExit() {
    // The cache is a shared instance that would otherwise outlive the page.
    LEDNumberCache::destroyInstance();
}

// The menus.

MenuListEx* GameLayer::createMenuList() {
    MenuListEx* list = MenuListEx::create({SideMenuWidth, _size.height}, MenuRowHeight);
    // A list 500 wide at x -500 ends exactly at the left edge of the page, so it is out of view.
    // Its touch stays off until it is shown.
    list->setPositionX(-SideMenuWidth);
    list->enableTouch(false, false);
    addChild(list);
    return list;
}

void GameLayer::initMenu() {
    initSideMenu();
    initConfirmMenus();
    _sideMenu->showMaskLayer(true);
    _exitConfirmMenu->showMaskLayer(true);
}

void GameLayer::initSideMenu() {
    const StringMgr& texts = *StringMgr::getInstance();
    _sideMenu = createMenuList();
    _sideMenu->addMenuHead(texts.getTextOfGameSettingTitle());

    // The callback reads the new state from the row itself, while the display rows further down
    // work it out from the stored setting.
    MenuSwitchItem* sound = _sideMenu->addSwitchMenuItem("", texts.getTextOfSound(), [](Node* row) {
        SoundMgr::getInstance()->enableSound(static_cast<MenuSwitchItem*>(row)->isSwitchOpened());
    });
    sound->setSwitchState(SoundMgr::getInstance()->isSoundEnable());
    MenuSwitchItem* vibrate = _sideMenu->addSwitchMenuItem("", texts.getTextOfVibrate(), [](Node* row) {
        VibrateMgr::getInstance()->enableVibrate(static_cast<MenuSwitchItem*>(row)->isSwitchOpened());
    });
    vibrate->setSwitchState(VibrateMgr::getInstance()->isVibrateEnable());

    for (const DisplaySwitch& display :
         {DisplaySwitch{texts.getText("Text_highlight_area"), &SettingMgr::isHighlightArea,
                        &SettingMgr::setHighlightArea, &ISudokuGame::highlightArea},
          DisplaySwitch{texts.getText("Text_highlight_same_numbers"), &SettingMgr::isHighlightSameNumbers,
                        &SettingMgr::setHighlightSameNumbers, &ISudokuGame::highlightSameNumbers},
          DisplaySwitch{texts.getText("Text_highlight_notes"), &SettingMgr::isHighlightNotes,
                        &SettingMgr::setHighlightNotes, &ISudokuGame::highlightNotes},
          DisplaySwitch{texts.getText("Text_show_number_count"), &SettingMgr::isShowNumberCount,
                        &SettingMgr::setShowNumberCount, &ISudokuGame::showNumberCount}}) {
        // The struct is copied into the callback, because the list being looped over is gone by
        // the time the row is pressed.
        MenuSwitchItem* row = _sideMenu->addSwitchMenuItem("", display.text, [this, display](Node*) {
            SettingMgr& settings = *SettingMgr::getInstance();
            // The new value is the opposite of the stored one: a stored true becomes false, is
            // saved, and then goes to the game.
            const bool on = !(settings.*display.get)();
            (settings.*display.set)(on);
            // The setting is saved even when there is no game to tell.
            if (_game)
                std::invoke(display.passOn, *_game, on);
        });
        row->setSwitchState((SettingMgr::getInstance()->*display.get)());
    }

    _sideMenu->addMenuHead(texts.getTextOfGameMenuTitle());
    _sideMenu->addMenuItem("", texts.getTextOfResume(), [this](Node*) { showSideMenu(false); });
    _sideMenu->addMenuItem("", texts.getTextOfRestart(), [this](Node*) { showRestartConfirmMenu(true); });
    _sideMenu->addMenuItem("", texts.getTextOfExitGame(), [this](Node*) { showExitConfirmMenu(true); });
    _sideMenu->addMenuHead("");
    _sideMenu->addMenuHead("");
    _sideMenu->_outsideClickCallback = [this](Node*) {
        showSideMenu(false);
        clickFeedback();
    };
}

void GameLayer::initConfirmMenus() {
    const StringMgr& texts = *StringMgr::getInstance();
    _exitConfirmMenu = createMenuList();
    _exitConfirmMenu->addMenuHead(texts.getTextOfExitConfirmTitle());
    _exitConfirmMenu->addMenuItem("", texts.getTextOfConfirm(), [this](Node*) { notify(_exitCallback, this); });
    _exitConfirmMenu->addMenuItem("", texts.getTextOfCancel(), [this](Node*) { showExitConfirmMenu(false); });
    _exitConfirmMenu->_outsideClickCallback = [this](Node*) {
        // Without this check a click outside a hidden question would still give sound and
        // vibration, although there is nothing to close.
        if (!_exitConfirmShown)
            return;
        showExitConfirmMenu(false);
        clickFeedback();
    };

    _restartConfirmMenu = createMenuList();
    _restartConfirmMenu->addMenuHead(texts.getTextOfRestartConfirmTitle());
    _restartConfirmMenu->addMenuItem("", texts.getTextOfRestartLevel(), [this](Node*) { restart(); });
    // No callback is needed here, so an empty one is passed.
    _restartConfirmMenu->addMenuItem("", texts.getTextOfNewGame(), [this](Node*) { newGame({}); });
    _restartConfirmMenu->addMenuItem("", texts.getTextOfCancel(), [this](Node*) { showRestartConfirmMenu(false); });
    _restartConfirmMenu->_outsideClickCallback = [this](Node*) {
        if (!_restartConfirmShown)
            return;
        showRestartConfirmMenu(false);
        clickFeedback();
    };
}

void GameLayer::showSideMenu(bool show) {
    // A repeated call must not pause or resume the game again. onTutorial relies on this when it
    // hides the menus without asking whether they are shown.
    if (show == _sideMenuShown)
        return;
    // Stops a slide that is still under way, so that a quick change of mind does not leave two
    // moves pulling in opposite directions.
    _sideMenu->stopAllActions();
    if (_game) {
        _game->stopAllActions();
        _game->showMaskLayer(show, SlideTime);
    }
    if (show) {
        _sideMenu->showMaskLayer(false);
        _sideMenu->setVisible(true);
        _sideMenu->runAction(act::moveTo(SlideTime, {0, 0}));
        _sideMenu->moveIn([](Node*) {}, ITEM_MOVE_DIRECTION::Right);
        _sideMenu->enableTouch(true, true);
        if (_game) {
            // The game moves right by the menu's width, so the menu stands beside it: its left
            // edge goes from 0 to 500.
            _game->runAction(act::moveTo(SlideTime, {SideMenuWidth, 0}));
            _game->pauseGame();
        }
    } else {
        _sideMenu->showMaskLayer(true);
        _sideMenu->runAction(act::moveTo(SlideTime, {-SideMenuWidth, 0}));
        _sideMenu->moveOut([](Node*) {}, ITEM_MOVE_DIRECTION::Left);
        _sideMenu->enableTouch(false, false);
        if (_game) {
            _game->runAction(act::moveTo(SlideTime, {0, 0}));
            // Hiding the menu always resumes the game, so a caller that wants it paused must pause
            // it afterwards.
            _game->resumeGame();
        }
    }
    _sideMenuShown = show;
}

// Slides a question in or out and passes control between it and the side menu. The side menu does
// not move: while the question is up it is masked and takes no touch, and it gets both back when
// the question goes. The game is not touched here, since pausing belongs to showSideMenu.
void GameLayer::showMenuList(MenuListEx& list, bool show) {
    list.stopAllActions();
    if (show) {
        list.showMaskLayer(false);
        list.setVisible(true);
        list.runAction(act::moveTo(SlideTime, {0, 0}));
        list.moveIn([](Node*) {}, ITEM_MOVE_DIRECTION::Right);
        list.enableTouch(true, true);
        _sideMenu->enableTouch(false, false);
        _sideMenu->showMaskLayer(true);
    } else {
        list.showMaskLayer(true);
        list.runAction(act::moveTo(SlideTime, {-SideMenuWidth, 0}));
        list.moveOut([](Node*) {}, ITEM_MOVE_DIRECTION::Left);
        list.enableTouch(false, false);
        _sideMenu->showMaskLayer(false);
        _sideMenu->enableTouch(true, true);
    }
}

void GameLayer::showRestartConfirmMenu(bool show) {
    // Keeps a repeated call from sliding the list again and from switching the side menu's touch.
    if (show == _restartConfirmShown)
        return;
    showMenuList(*_restartConfirmMenu, show);
    _restartConfirmShown = show;
}

void GameLayer::showExitConfirmMenu(bool show) {
    if (show == _exitConfirmShown)
        return;
    showMenuList(*_exitConfirmMenu, show);
    _exitConfirmShown = show;
}

void GameLayer::onTopMenu(bool& handled) {
    // While the game is loading the button belongs to the loading page. Once _ready is set the
    // page answers it itself, even if that layer still exists.
    if (_loadingLayer && !_ready) {
        _loadingLayer->onTopMenu(handled);
        return;
    }
    // After the game is completed the button does nothing, and handled keeps the caller's value.
    if (_completed)
        return;
    if (_tutorialShown) {
        _tutorialLayer->onTopMenu(handled);
        return;
    }
    handled = true;
    // Closes one layer per press. With the restart question over the side menu, the first press
    // closes the question, the second the menu, and a third opens the menu again.
    if (_restartConfirmShown)
        showRestartConfirmMenu(false);
    else if (_exitConfirmShown)
        showExitConfirmMenu(false);
    else
        showSideMenu(!_sideMenuShown);
}

void GameLayer::onSideSlided(SideSlideDirection direction) {
    if (direction == SideSlideDirection::Left) {
        if (!_sideMenuShown)
            showSideMenu(true);
    } else if (_exitConfirmShown) {
        // The exit question goes first, so the side menu beneath it needs a second slide to close.
        showExitConfirmMenu(false);
    } else if (_sideMenuShown) {
        showSideMenu(false);
    }
}

// The tutorial.

void GameLayer::onTutorial(bool& /*handled*/) {
    // The game is paused and resumed below without further checks, so it must exist by now.
    if (_loadingLayer || _completed || !_game)
        return;
    // Created on first use and then kept. It waits one page width to the right, where closing it
    // also returns it.
    if (!_tutorialLayer) {
        _tutorialLayer = TutorialLayerInGame::createLayer(_size, _type);
        addChild(_tutorialLayer);
        _tutorialLayer->setPosition({_size.width, 0});
        // Closing from inside the tutorial calls this same method, which then takes the closing
        // branch because _tutorialShown is set.
        _tutorialLayer->setCallbackInterface([this](Node*) {
            bool handled = false;
            onTutorial(handled);
        });
    }
    // Both slides may still be running from the last toggle and are stopped before new ones start.
    _tutorialLayer->stopAllActions();
    _container->stopAllActions();
    const StringMgr& texts = *StringMgr::getInstance();
    if (!_tutorialShown) {
        _tutorialLayer->runAction(act::moveTo(SlideTime, {0, 0}));
        _container->runAction(act::moveTo(SlideTime, {-_size.width, 0}));
        showSideMenu(false);
        showRestartConfirmMenu(false);
        showExitConfirmMenu(false);
        // Hiding the side menu resumes the game, so the pause comes after it.
        _game->pauseGame();
        _tutorialLayer->enableControl(true);
        // The layer is reused, so each opening goes back to page 0.
        _tutorialLayer->showPage(0);
        setCurTopbarMode(TOP_BAR_MODE::Tutorial);
        setCurTopbarTitle(texts.getTextOfTutorial().c_str());
    } else {
        _tutorialLayer->runAction(act::moveTo(SlideTime, {_size.width, 0}));
        _container->runAction(act::moveTo(SlideTime, {0, 0}));
        _tutorialLayer->enableControl(false);
        _game->resumeGame();
        setCurTopbarMode(TOP_BAR_MODE::Menu);
        setCurTopbarTitle("TILVARO");
    }
    // Sent once for both branches, after the mode and the title have been set.
    notifyTopbarChanged();
    _tutorialShown = !_tutorialShown;
}

} // namespace tilvaro
