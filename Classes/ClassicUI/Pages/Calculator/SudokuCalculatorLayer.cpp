/*
 * Loads the calculator behind the loading page and connects it to the page. `loadLayerLaszy`
 * starts the clock, shows the loading page and begins the build; `onCalculatorCreated` then ends
 * the loading, no sooner than the minimum time. The side menu pushes the calculator aside through
 * `moveContentAside`.
 */
#include "ClassicUI/Pages/Calculator/SudokuCalculatorLayer.h"

#include "Core/Settings/SettingMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Base/Clock.h"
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
    if (!initPage(size))
        return false;
    _type = type;
    _host = add<Node>();
    _host->setContentSize(size);
    addExitConfirmMenu(StringMgr::getInstance()->getTextOfExitSolverConfirmTitle());
    return true;
}

bool SudokuCalculatorLayer::loadLayerLaszy(NodeCallback loaded, NodeCallback cancelled) {
    _loadStartTime = now();
    // Must come before the build starts, because `finishLoading` does nothing without a loading
    // page.
    startLoading(std::move(loaded), std::move(cancelled));
    _calculator = create<ClassicCalculator>();
    // The host was added in `init`, ahead of the side menu and the loading page, so the late
    // calculator does not change the order of the page's own children.
    _host->addChild(_calculator);
    _calculator->setPlayCallback([this](SudokuType type, ByteView puzzle, ByteView answer) {
        // Looked up when the player chooses to play, so the callback may also be set after loading
        // has begun.
        if (_playCallback)
            _playCallback(type, puzzle, answer);
    });
    _calculator->createLayerLaszy(_type, Look::Classic, [this](Node*) { onCalculatorCreated(); });
    return true;
}

void SudokuCalculatorLayer::onCalculatorCreated() {
    const double elapsed = now() - _loadStartTime;
    // Waits only for the rest of the minimum: a build of 0.4 s waits another 1.1 s, one of 2 s
    // does not wait.
    finishLoading(static_cast<float>(elapsed < MinimumLoadingTime ? MinimumLoadingTime - elapsed : 0));
}

bool SudokuCalculatorLayer::moveContentAside(bool aside) {
    // Without a calculator the side menu must stay shut, so the answer is false.
    if (!_calculator)
        return false;
    _calculator->stopAllActions();
    _calculator->enableTouch(!aside, !aside);
    _calculator->showMaskLayer(aside, SlideTime);
    _calculator->runAction(act::moveTo(SlideTime, {aside ? SideMenuWidth : 0, 0}));
    return true;
}

} // namespace tilvaro
