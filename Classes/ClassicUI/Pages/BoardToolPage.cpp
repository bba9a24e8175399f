/*
 * Runs a board tool page through its two phases. `startLoading` covers the page and
 * `finishLoading` uncovers it by a chain of timed actions; from then on the top bar's button works
 * the side menu. `_cancelled` and `_ready` carry the state between these steps, and `onTopMenu`
 * picks the phase by them and the loading page. A derived page calls `initPage`, then
 * `addExitConfirmMenu`, before the menu can be opened.
 */
#include "ClassicUI/Pages/BoardToolPage.h"

#include "ClassicUI/Widgets/LoadingUI.h"
#include "ClassicUI/Widgets/MenuListEx.h"
#include "Core/Texts/StringMgr.h"
#include "Toolkit/Callback.h"
#include "Toolkit/ILayer.h"

namespace tilvaro {

using namespace engine;

bool BoardToolPage::initPage(Size size) {
    if (!IPage::init())
        return false;
    _size = size;
    setContentSize(size);
    setCurTopbarMode(TOP_BAR_MODE::Calculator);
    setCurTopbarTitle(StringMgr::getInstance()->getTextOfCalculator().c_str());
    return true;
}

void BoardToolPage::addExitConfirmMenu(const std::string& question) {
    const StringMgr& texts = *StringMgr::getInstance();
    _sideMenu = MenuListEx::create({SideMenuWidth, _size.height}, SideMenuRowHeight);
    addChild(_sideMenu);
    _sideMenu->setVisible(false);
    // Waits one full width to the left, at x = -500, so that the first opening slides it in from
    // the edge.
    _sideMenu->setPositionX(-SideMenuWidth);
    _sideMenu->addMenuHead(question);
    _sideMenu->addMenuItem("", texts.getTextOfConfirm(), [this](Node*) { notify(_exitCallback, this); });
    _sideMenu->addMenuItem("", texts.getTextOfCancel(), [this](Node*) { showExitConfirmMenu(false); });
    _sideMenu->enableTouch(false, false);
    _sideMenu->showMaskLayer(true);
}

// Both flags are reset before the loading page appears, since a earlier run may have left them
// set.
void BoardToolPage::startLoading(NodeCallback loaded, NodeCallback cancelled) {
    _ready = false;
    _cancelled = false;
    _loadedCallback = std::move(loaded);
    _loadingLayer = LoadingUI::createLayer(_size);
    addChild(_loadingLayer);
    _loadingLayer->setMenuCallback([this, cancelled = std::move(cancelled)](Node*) {
        askTopbar(TOP_BAR_MODE::Calculator, StringMgr::getInstance()->getTextOfCalculator());
        _cancelled = true;
        if (_loadingLayer)
            _loadingLayer->stopLoadingAnimation();
        notify(cancelled, this);
    });
    askTopbar(TOP_BAR_MODE::Menu, StringMgr::getInstance()->getTextOfLoading());
}

void BoardToolPage::finishLoading(float delay) {
    if (_cancelled || !_loadingLayer)
        return;
    // The actions keep their own pointer, so that they act on this loading page even if
    // `_loadingLayer` has changed by then.
    LoadingUI* loading = _loadingLayer;
    // From here on, during the fade already, the top bar's button opens the side menu instead of
    // cancelling.
    const auto ready = [this, loading] {
        _ready = true;
        askTopbar(TOP_BAR_MODE::Menu, "TILVARO");
        loading->stopLoadingAnimation();
    };
    // Checks `_cancelled` again, because the player can still cancel during the delay, after the
    // check at the top.
    const auto finished = [this, loading] {
        if (!_cancelled)
            notify(_loadedCallback, this);
        loading->removeFromParent();
        if (_loadingLayer == loading)
            _loadingLayer = nullptr;
    };
    loading->runAction(
        act::sequence({act::delay(delay), act::call(ready), act::fadeOut(SlideTime), act::call(finished)}));
}

// Both wishes are stored before the notice goes out, so the top bar never reads a new mode with an
// old title.
void BoardToolPage::askTopbar(TOP_BAR_MODE mode, const std::string& title) {
    setCurTopbarMode(mode);
    setCurTopbarTitle(title.c_str());
    notifyTopbarChanged();
}

void BoardToolPage::onTopMenu(bool& handled) {
    if (_loadingLayer && !_ready) {
        _loadingLayer->onTopMenu(handled);
        return;
    }
    handled = true;
    showExitConfirmMenu(!_sideMenuShown);
}

void BoardToolPage::showExitConfirmMenu(bool show) {
    // `moveContentAside` is called only for a real change, because it moves the content as well as
    // answering. If it refuses, the menu and its flag stay as they are.
    if (show == _sideMenuShown || !moveContentAside(show))
        return;
    // Ends a slide that is still running, so that a quick open and close do not pull the menu two
    // ways.
    _sideMenu->stopAllActions();
    if (show) {
        _sideMenu->showMaskLayer(false);
        _sideMenu->setVisible(true);
        _sideMenu->runAction(act::moveTo(SlideTime, {0, 0}));
        _sideMenu->moveIn([](Node*) {}, ITEM_MOVE_DIRECTION::Right);
    } else {
        _sideMenu->showMaskLayer(true);
        _sideMenu->runAction(act::moveTo(SlideTime, {-SideMenuWidth, 0}));
        _sideMenu->moveOut([](Node*) {}, ITEM_MOVE_DIRECTION::Left);
    }
    _sideMenu->enableTouch(show, false);
    _sideMenuShown = show;
}

} // namespace tilvaro
