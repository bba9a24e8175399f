/*
 * Switches between a menu of collections and the page of the chosen one, which slide past each
 * other sideways. _subPage holds the state: it is set while a page is open and null while the menu
 * is in use. onSudokuSelected opens a page and wires its callbacks, and backFromSubPage undoes
 * this. Starting a level and leaving are passed on to the callbacks given to setCallbackInterface.
 */
#include "ClassicUI/Pages/Collections/SudokuCollectionLayer.h"

#include "ClassicUI/Pages/Collections/Sudoku17SelectLayer.h"
#include "ClassicUI/Pages/Collections/SudokuHardestSelectLayer.h"
#include "ClassicUI/Widgets/MenuListEx.h"
#include "Core/Texts/StringMgr.h"
#include "Toolkit/Callback.h"
#include "Toolkit/ILayer.h"

namespace tilvaro {

using namespace engine;

bool SudokuCollectionLayer::init(Size size) {
    if (!IPage::init())
        return false;
    // Must come before the menu is built, which takes its size from _size.
    initData(size);
    initCollectionMenu();
    _menu->showMaskLayer(false);
    return true;
}

void SudokuCollectionLayer::initData(Size size) {
    _size = size;
    setContentSize(size);
    setCurTopbarMode(TOP_BAR_MODE::Collection);
    setCurTopbarTitle(StringMgr::getInstance()->getTextOfCollection().c_str());
}

void SudokuCollectionLayer::initCollectionMenu() {
    const StringMgr& texts = *StringMgr::getInstance();
    _menu = MenuListEx::create(_size, RowHeight);
    addChild(_menu);
    _menu->addHeadAndContentItem("", texts.getSudokuName(SudokuType::Sudoku17), texts.getTextOfCollectionSudoku17(),
                                 [this](Node*) { onSudokuSelected(SudokuType::Sudoku17); });
    _menu->addHeadAndContentItem("", texts.getSudokuName(SudokuType::Hardest), texts.getTextOfCollectionSudokuHardest(),
                                 [this](Node*) { onSudokuSelected(SudokuType::Hardest); });
    // The callback is looked up when the row is pressed, so it can be set after the menu has been
    // built.
    _menu->addMenuItem("", texts.getTextOfBack(), [this](Node*) { notify(_exitCallback, this); });
    _menu->moveIn([](Node*) {}, ITEM_MOVE_DIRECTION::Left);
}

void SudokuCollectionLayer::setCallbackInterface(NodeCallback exit, StartCallback start) {
    _exitCallback = std::move(exit);
    _startCallback = std::move(start);
}

void SudokuCollectionLayer::onSudokuSelected(SudokuType type) {
    // The menu is out of reach while a page is open, so only one can be.
    if (_subPage)
        return;
    CollectionSubPage* page = nullptr;
    if (type == SudokuType::Sudoku17)
        page = Sudoku17SelectLayer::createLayer(_size);
    else if (type == SudokuType::Hardest)
        page = SudokuHardestSelectLayer::createLayer(_size);
    // Any other type creates no page. Returning before the menu moves keeps it usable in that
    // case.
    if (!page)
        return;
    moveOutMainLayer();
    _subPage = page;
    addChild(page);
    // The page starts one width to the right while the menu leaves to the left. At a width of 600
    // the page goes from 600 to 0 and the menu from 0 to -600.
    page->setPosition({_size.width, 0});
    page->runAction(act::moveTo(SlideTime, {0, 0}));
    // The page's choice goes on unchanged to this layer's own start callback. The type is captured
    // by value because the back callback runs long after this method has returned.
    page->setCallbackInterface([this](SudokuType played, SudokuDifficulty difficulty,
                                      int level) { notify(_startCallback, played, difficulty, level); },
                               [this, type](Node*) {
                                   if (type == SudokuType::Sudoku17)
                                       backFrom17SelectLayer();
                                   else
                                       backFromHardestSelectLayer();
                               });
    askTopbar(StringMgr::getInstance()->getSudokuName(type));
}

void SudokuCollectionLayer::backFromSubPage() {
    // The pointer is cleared before the slide starts, so a second back press cannot animate the
    // same page again. The page removes itself when its slide ends.
    if (CollectionSubPage* page = std::exchange(_subPage, nullptr)) {
        // Ends a slide-in that may still be running, which would otherwise compete with the slide
        // out.
        page->stopAllActions();
        page->runAction(act::sequence({act::moveTo(SlideTime, {_size.width, 0}), act::removeSelf()}));
    }
    moveInMainMenu();
    askTopbar(StringMgr::getInstance()->getTextOfCollection());
}

void SudokuCollectionLayer::moveOutMainLayer() {
    _menu->stopAllActions();
    _menu->runAction(act::moveTo(SlideTime, {-_size.width, 0}));
    _menu->moveOut([](Node*) {}, ITEM_MOVE_DIRECTION::Left);
    // Touch goes off at once rather than at the end of the slide, so no second row can be chosen
    // on the way out.
    _menu->enableTouch(false, false);
    _menu->showMaskLayer(true);
}

void SudokuCollectionLayer::moveInMainMenu() {
    _menu->stopAllActions();
    _menu->runAction(act::moveTo(SlideTime, {0, 0}));
    _menu->moveIn([](Node*) {}, ITEM_MOVE_DIRECTION::Right);
    _menu->enableTouch(true, false);
    _menu->showMaskLayer(false);
}

void SudokuCollectionLayer::askTopbar(const std::string& title) {
    // The title is set before the notification, so whoever reacts to it finds the new one.
    setCurTopbarTitle(title.c_str());
    notifyTopbarChanged();
}

void SudokuCollectionLayer::onTopMenu(bool& /*handled*/) {
    // Goes back one step at a time: from an open page to the menu, and from the menu out of the
    // layer.
    if (_subPage)
        backFromSubPage();
    else
        notify(_exitCallback, this);
}

void SudokuCollectionLayer::onSideSlided(SideSlideDirection direction) {
    if (direction == SideSlideDirection::Left)
        notify(_exitCallback, this);
}

} // namespace tilvaro
