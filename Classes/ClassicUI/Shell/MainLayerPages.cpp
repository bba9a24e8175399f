/*
 * Builds the root layer's side menu and main menu and opens several of the pages behind the main
 * menu's tiles. Both menus sit in `_panelGame`; `showSideMenu` slides them together, while
 * `_sideMenuOpen` is updated by its callers after the call, not by the function itself. A page is
 * created, given its callbacks and passed to `openPage`, which adds it to the panel and shows it.
 */
#include "ClassicUI/Pages/AboutLayer.h"
#include "ClassicUI/Pages/AppearanceLayer.h"
#include "ClassicUI/Pages/SudokuSelectLayer.h"
#include "ClassicUI/Pages/TutorialLayer.h"
#include "ClassicUI/Shell/MainLayer.h"
#include "ClassicUI/Shell/MainMenu.h"
#include "ClassicUI/Widgets/MenuItems.h"
#include "ClassicUI/Widgets/MenuListEx.h"
#include "ClassicUI/Widgets/TipsLayer.h"
#include "Core/Feedback/SoundMgr.h"
#include "Core/Feedback/VibrateMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Settings/BuildSettings.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Widgets/Widget.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float SideMenuWidth = 500;
constexpr float SideMenuRowHeight = 90;
constexpr int SideMenuZ = 100;
constexpr float TipHeight = 0.55F;

/// Whether the store of this device can be reached at all.
bool storeReachable() {
    // Only the two together rule the store out: an Android device elsewhere, or another platform
    // in mainland China, still passes.
    return !(PlatformSupport::isAndroid() && PlatformSupport::isChinaMainland());
}

} // namespace

// The side menu.

void MainLayer::initSideMenu() {
    _sideMenu = MenuListEx::create({SideMenuWidth, _panelGame->getContentSize().height}, SideMenuRowHeight);
    _sideMenu->setZOrder(SideMenuZ);
    _sideMenu->showMaskLayer(true);
    _panelGame->addChild(_sideMenu);
    _sideMenu->_outsideClickCallback = [this](Node*) {
        // The flag changes only after the slide has been started, because `showSideMenu` returns
        // at once when asked for the state that `_sideMenuOpen` already holds.
        showSideMenu(false);
        _sideMenuOpen = false;
        SoundMgr::getInstance()->playDefaultEffect();
        VibrateMgr::getInstance()->vibratePhone(1);
    };
    // Touch off, mask on and, below, x at -500 make up the closed state, the same one that
    // `showSideMenu(false)` ends in.
    _sideMenu->enableTouch(false, false);
    MenuSwitchItem* random =
        _sideMenu->addSwitchMenuItem("", StringMgr::getInstance()->getTextOfRandomColor(), [](Node* row) {
            // `MainMenu::getColorIndex` reads this setting when a tile is made; tiles already
            // built keep the index they were given.
            SettingMgr::getInstance()->setMenuRandomColor(static_cast<MenuSwitchItem*>(row)->isSwitchOpened());
        });
    random->setSwitchState(SettingMgr::getInstance()->isMenuRandomColor());
    _sideMenu->setPositionX(-SideMenuWidth);
}

void MainLayer::showSideMenu(bool open) {
    if (open == _sideMenuOpen)
        return;
    // A slide still under way would pull against the new one. The targets below are absolute, so a
    // menu halted half way still ends in the right place.
    _sideMenu->stopAllActions();
    _mainMenu->stopAllActions();
    if (open) {
        _sideMenu->enableTouch(true, true);
        _sideMenu->showMaskLayer(false);
        // The menus move side by side in the same time: the side menu from x -500 to 0, the main
        // menu from 0 to 500, so neither covers the other.
        _sideMenu->runAction(act::moveTo(SlideTime, {0, 0}));
        _sideMenu->moveIn([](Node*) {}, ITEM_MOVE_DIRECTION::Right);
        setTopMode(TOP_BAR_MODE::Back);
        _mainMenu->runAction(act::moveTo(SlideTime, {SideMenuWidth, 0}));
        _mainMenu->showMaskLayer(true, SlideTime);
        _mainMenu->enableControl(false);
    } else {
        _sideMenu->enableTouch(false, false);
        _sideMenu->showMaskLayer(true);
        _sideMenu->runAction(act::moveTo(SlideTime, {-SideMenuWidth, 0}));
        _sideMenu->moveOut([](Node*) {}, ITEM_MOVE_DIRECTION::Left);
        setTopMode(TOP_BAR_MODE::Menu);
        _mainMenu->runAction(act::moveTo(SlideTime, {0, 0}));
        _mainMenu->showMaskLayer(false, SlideTime);
        _mainMenu->enableControl(true);
    }
}

void MainLayer::onTopMenu(bool& /*handled*/) {
    _sideMenu->stopAllActions();
    // Passes the wanted state first and flips the flag second; the other way round `showSideMenu`
    // would see no change and return.
    showSideMenu(!_sideMenuOpen);
    _sideMenuOpen = !_sideMenuOpen;
}

// The main menu.

void MainLayer::initMainMenu() {
    const StringMgr& texts = *StringMgr::getInstance();
    const BuildSettings& build = BuildSettings::current();
    _mainMenu = MainMenu::createMenu(_pageSize);
    _panelGame->addChild(_mainMenu);

    _mainMenu->addMenuItem(texts.getTextOfHistory(), "icon-history.png", [this](Node*) { showHistoryLayer(); });
    _mainMenu->addMenuItem(texts.getTextOfChallenge(), "icon-challenge.png", [this](Node*) { showChallengeLayer(); });
    _mainMenu->addMenuItem(texts.getTextOfCalculator(), "icon-calc.png",
                           [this](Node*) { showSudokuCalculaorSelectMenu(); });
    _wideTile = _mainMenu->addWideMenuItem(texts.getTextOfSudokuGame(), "icon-sudoku.png",
                                           [this](Node*) { showSudokuSelectMenu(); });
    setSolveCount(_solveCount);
    // The names that it rolls through are those of the variants that the selection page offers.
    for (const SudokuType type : SudokuSelectLayer::getSudokuList())
        _wideTile->addSubTitle(texts.getSudokuName(type));
    _mainMenu->addMenuItem(texts.getTextOfCollection(), "icon-collection.png",
                           [this](Node*) { showSudokuCollectionLayer(); });
    _mainMenu->addMenuItem(texts.getTextOfTutorial(), "icon-tutorial.png", [this](Node*) { showTutorialLayer(); });
    _mainMenu->addMenuItem(texts.getTextOfAppearance(), "icon-appearance.png",
                           [this](Node*) { showAppearanceLayer(); });
    _mainMenu->addMenuItem(texts.getTextOfSetting(), "icon-setting.png", [this](Node*) { showSettingLayer(); });
    // An empty link leaves the tile out, and later tiles take its place, since the layout follows
    // the order of adding. The result is used unchecked: `addMenuItem` gives null at 99 tiles, and
    // this menu adds at most 12.
    if (storeReachable() && !build.publisherSearchLink.empty())
        _mainMenu->addMenuItem(texts.getTextOfMoreGame(), "icon-more.png", [](Node*) { PlatformSupport::moreGame(); })
            ->showAdFlag(true);
    _mainMenu->addMenuItem(texts.getTextOfShare(), "icon-share.png", [this](Node*) {
        // A tap comes after `initMainMenu` has returned, so the callback asks for the text manager
        // itself rather than use the local `texts`.
        const bool shared = PlatformSupport::shareApp("Play Sudoku together.");
        // The confirmation is the same in every language.
        TipsLayer::show(*_mainMenu,
                        shared ? "Copied to clipboard." : StringMgr::getInstance()->getTextOfTipUnknowError(),
                        TipHeight);
    });
    if (storeReachable() && !build.storePageLink.empty())
        _mainMenu->addMenuItem(texts.getTextOfRate(), "icon-rate.png", [](Node*) { PlatformSupport::rateApp(); })
            ->showAdFlag(true);
    _mainMenu->addMenuItem(texts.getTextOfAbout(), "icon-about.png", [this](Node*) { showAboutLayer(); });

    // Entered straight into the list: the menu is already a child of the panel, and `openPage`
    // would add it a second time.
    _pages.emplace_back(_mainMenu);
}

// The pages.

void MainLayer::openPage(IPage* page) {
    if (!page)
        return;
    _panelGame->addChild(page);
    addPageAndShow(page);
}

void MainLayer::showAppearanceLayer() {
    AppearanceLayer* page = AppearanceLayer::createLayer(_pageSize);
    if (!page)
        return;
    page->setCallbackInterface([this](Node*) { exitCurPage(); }, [this](Node*) { updateAppearance(); });
    openPage(page);
}

void MainLayer::showSudokuSelectMenu() {
    SudokuSelectLayer* page = SudokuSelectLayer::create(_pageSize);
    if (!page)
        return;
    page->setCallbackInterface(
        [this](Node*) {
            exitCurPage();
            _selectLayer = nullptr;
        },
        [this, page](SudokuType type, SudokuDifficulty difficulty, int level) {
            // Starting a game neither exits the selection page here nor clears `_selectLayer`; the
            // exit callback above does both.
            page->showScroll(false, -1);
            startGame(type, difficulty, level, SudokuGameMode::Practise);
        });
    page->setTopbarChangedCallback([this](Node* changed) { onTopbarChanged(changed); });
    _selectLayer = page;
    openPage(page);
}

void MainLayer::showTutorialLayer() {
    TutorialLayer* page = TutorialLayer::create(_pageSize);
    if (!page)
        return;
    page->setCallbackInterface([this](Node*) { exitCurPage(); });
    openPage(page);
}

void MainLayer::showAboutLayer() {
    AboutLayer* page = AboutLayer::create(_pageSize);
    if (!page)
        return;
    // Set before opening, so that the page can already be left when it appears.
    page->setExitCallback([this](Node*) { exitCurPage(); });
    openPage(page);
}

} // namespace tilvaro
