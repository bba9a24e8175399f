#include "ClassicUI/Pages/TutorialLayerInGame.h"

#include "Core/Feedback/SoundMgr.h"
#include "Core/Feedback/VibrateMgr.h"
#include "Engine/Scene/Stage.h"
#include "SudokuUI/Tutorial/ITutorial.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

namespace {

/// The tutorial is at most this tall, and keeps a margin from the top of a taller page.
constexpr float MaxTutorialHeight = 900;
constexpr float TopMargin = 20;
/// A release this far from the press, on either axis, is a swipe and turns no page.
constexpr float TapReach = 8;

} // namespace

bool TutorialLayerInGame::init(Size size, SudokuType type) {
    if (!IPage::init())
        return false;
    setTouchRect({{}, stage().getVisibleSize()});
    _size = size;
    _type = type;
    setContentSize(size);
    initUI();
    enableTouch(true, false);
    return true;
}

void TutorialLayerInGame::initUI() {
    const float extra = std::max(_size.height - MaxTutorialHeight, 0.F);
    _tutorial = ITutorial::createTutorialLayer(_type, {_size.width, _size.height - extra}, Look::Classic);
    if (!_tutorial)
        return;
    addChild(_tutorial, -1);
    _tutorial->setPositionY(extra > TopMargin ? extra - TopMargin : extra);
    _tutorial->setCompletedCallback([this](Node*) { notify(_closeCallback, this); });
}

void TutorialLayerInGame::showPage(int index) {
    if (_tutorial)
        _tutorial->showPage(index);
}

int TutorialLayerInGame::getPageCount() const {
    return _tutorial ? _tutorial->getPageCount() : 0;
}

void TutorialLayerInGame::onTopMenu(bool& /*handled*/) {
    notify(_closeCallback, this);
}

void TutorialLayerInGame::onTouchEnded(const Touch& touch) {
    IPage::onTouchEnded(touch);
    const Vec2 travel = touch.travel();
    if (std::abs(travel.x) >= TapReach || std::abs(travel.y) >= TapReach || !_tutorial)
        return;
    SoundMgr::getInstance()->playDefaultEffect();
    VibrateMgr::getInstance()->vibratePhone(1);
    _tutorial->nextPage();
}

} // namespace tilvaro
