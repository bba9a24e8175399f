#include "ClassicUI/Pages/Calculator/SudokuCalculatorLayer.h"

#include "ClassicUI/Widgets/LoadingUI.h"
#include "ClassicUI/Widgets/MenuListEx.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Base/Clock.h"
#include "Toolkit/Callback.h"
#include "Toolkit/ILayer.h"

namespace tilvaro {

using namespace engine;

namespace {

/// The calculator whose keys count the digits left, where the player wants those counts.
class ClassicCalculator : public ISudokuCalculator {
public:
    ClassicCalculator() { _bShowNumberCount = SettingMgr::getInstance()->isShowNumberCount(); }
};

} // namespace

bool SudokuCalculatorLayer::init(Size size, SudokuType type) {
    if (!IPage::init())
        return false;
    _type = type;
    _size = size;
    setContentSize(size);
    _host = add<Node>();
    _host->setContentSize(size);
    initSideMenu();
    setCurTopbarMode(TOP_BAR_MODE::Calculator);
    setCurTopbarTitle(StringMgr::getInstance()->getTextOfCalculator().c_str());
    return true;
}

void SudokuCalculatorLayer::initSideMenu() {
    const StringMgr& texts = *StringMgr::getInstance();
    _sideMenu = MenuListEx::create({SideMenuWidth, _size.height}, SideMenuRowHeight);
    addChild(_sideMenu);
    _sideMenu->setVisible(false);
    _sideMenu->setPositionX(-SideMenuWidth);
    _sideMenu->addMenuHead(texts.getTextOfExitSolverConfirmTitle());
    _sideMenu->addMenuItem("", texts.getTextOfConfirm(), [this](Node*) { notify(_exitCallback, this); });
    _sideMenu->addMenuItem("", texts.getTextOfCancel(), [this](Node*) { showExitConfirmMenu(false); });
    _sideMenu->enableTouch(false, false);
    _sideMenu->showMaskLayer(true);
}

bool SudokuCalculatorLayer::loadLayerLaszy(NodeCallback loaded, NodeCallback cancelled) {
    _ready = false;
    _loadStartTime = now();
    createLoadingUI(std::move(cancelled));
    _calculator = create<ClassicCalculator>();
    _host->addChild(_calculator);
    _calculator->setPlayCallback([this](SudokuType type, ByteView puzzle, ByteView answer) {
        if (_playCallback)
            _playCallback(type, puzzle, answer);
    });
    _calculator->createLayerLaszy(_type, [this, loaded = std::move(loaded)](Node*) { onCalculatorCreated(loaded); });
    return true;
}

void SudokuCalculatorLayer::createLoadingUI(NodeCallback cancelled) {
    _cancelled = false;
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

void SudokuCalculatorLayer::onCalculatorCreated(NodeCallback loaded) {
    if (_cancelled || !_loadingLayer)
        return;
    const double elapsed = now() - _loadStartTime;
    const auto delay = static_cast<float>(elapsed < MinimumLoadingTime ? MinimumLoadingTime - elapsed : 0);
    LoadingUI* loading = _loadingLayer;
    const auto ready = [this, loading] {
        _ready = true;
        askTopbar(TOP_BAR_MODE::Menu, "TILVARO");
        loading->stopLoadingAnimation();
    };
    const auto finished = [this, loading, loaded = std::move(loaded)] {
        if (!_cancelled)
            notify(loaded, this);
        loading->removeFromParent();
        if (_loadingLayer == loading)
            _loadingLayer = nullptr;
    };
    loading->runAction(
        act::sequence({act::delay(delay), act::call(ready), act::fadeOut(SlideTime), act::call(finished)}));
}

void SudokuCalculatorLayer::askTopbar(TOP_BAR_MODE mode, const std::string& title) {
    setCurTopbarMode(mode);
    setCurTopbarTitle(title.c_str());
    notifyTopbarChanged();
}

void SudokuCalculatorLayer::onTopMenu(bool& handled) {
    if (_loadingLayer && !_ready) {
        _loadingLayer->onTopMenu(handled);
        return;
    }
    handled = true;
    showExitConfirmMenu(!_sideMenuShown);
}

void SudokuCalculatorLayer::showExitConfirmMenu(bool show) {
    if (show == _sideMenuShown || !_calculator)
        return;
    _sideMenu->stopAllActions();
    _calculator->stopAllActions();
    if (show) {
        _sideMenu->showMaskLayer(false);
        _sideMenu->setVisible(true);
        _sideMenu->runAction(act::moveTo(SlideTime, {0, 0}));
        _sideMenu->moveIn([](Node*) {}, ITEM_MOVE_DIRECTION::Right);
        _calculator->enableTouch(false, false);
        _calculator->showMaskLayer(true, SlideTime);
        _sideMenu->enableTouch(true, false);
        _calculator->runAction(act::moveTo(SlideTime, {SideMenuWidth, 0}));
    } else {
        _sideMenu->showMaskLayer(true);
        _sideMenu->runAction(act::moveTo(SlideTime, {-SideMenuWidth, 0}));
        _sideMenu->moveOut([](Node*) {}, ITEM_MOVE_DIRECTION::Left);
        _calculator->enableTouch(true, true);
        _calculator->showMaskLayer(false, SlideTime);
        _sideMenu->enableTouch(false, false);
        _calculator->runAction(act::moveTo(SlideTime, {0, 0}));
    }
    _sideMenuShown = show;
}

} // namespace tilvaro
