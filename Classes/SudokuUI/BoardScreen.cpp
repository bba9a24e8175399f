/*
 * Provides the common frame of a board screen: a content node for the parts and a mask that can
 * darken it. init calls initUI, which creates both; addPart centres a part in the content, and
 * stackParts sets the vertical positions once the info bar and the board exist. Tips use the
 * height that stackParts works out, and highlighting and touches wait for _bSudokuLayerCreated.
 */
#include "SudokuUI/BoardScreen.h"

#include "Core/Feedback/SoundMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Engine/Scene/Stage.h"
#include "SudokuUI/Controls/IGameInfoLayer.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Toolkit/UIBase.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float StepInterval = 0.01F;
constexpr int MaskZOrder = 200;
constexpr int MaskOpacity = 220;

// The layout runs from the top down. Gaps are shares of the height that the parts leave free.
constexpr float BannerRoom = 110;
constexpr float TopMargin = 4;
constexpr float BoardOverlap = 3;
constexpr float TopGap = 0.13F;
constexpr float ControlGap = 0.22F;
constexpr float SmallestGapForFullIcons = 10;
constexpr float TipHeight = 0.55F;

float heightOf(const Node* part) {
    return part->getContentSize().height;
}

/// Returns the part's lower edge.
float placeBelow(Node& part, float top) {
    // Works only for parts whose position marks their lower edge.
    part.setPositionY(top - heightOf(&part));
    return part.getPosition().y;
}

} // namespace

BoardScreen::BoardScreen() : _laszyFuncs(*this, StepInterval) {}

bool BoardScreen::init() {
    // Called here because a virtual call in the constructor would not reach an override. An
    // override must run this class's version before it adds parts, since _contentLayer is null
    // until then.
    initUI();
    enableTouch(true, true);
    return true;
}

void BoardScreen::initUI() {
    _contentLayer = add<Node>();
    _contentLayer->setAnchor(anchor::Center);
    _maskLayer = make<ColorLayer>();
    // A child of the screen rather than of the content, so the scale set in stackParts does not
    // shrink the mask.
    addChild(_maskLayer, MaskZOrder);
}

void BoardScreen::addPart(Node& part, int zOrder) {
    _contentLayer->addChild(&part, zOrder);
    part.setPositionX((stage().getVisibleSize().width - part.getContentSize().width) / 2);
}

bool BoardScreen::stackParts(std::initializer_list<Node*> controls) {
    const Size size = getParent()->getContentSize();
    setContentSize(size);

    const bool tallScreen = PlatformSupport::getDisplayRatio() >= PlatformSupport::StandardDisplayRatio;
    float needed = stage().getSafeArea().minY() + (tallScreen ? BannerRoom : 0) + 2 * TopMargin +
                   heightOf(_gameInfoLayer) + heightOf(_sudokuLayer);
    for (const Node* control : controls)
        needed += heightOf(control);
    // With a height of 1000 and 900 needed, 100 is free: 13 go above the info bar besides the
    // margin, and 22 above each control, enough for full icons. If 1200 are needed, nothing is
    // free, and the content is laid out at 1200 and scaled by 1000 / 1200.
    const float height = std::max(size.height, needed);
    const float free = height - needed;
    _contentLayer->setContentSize({size.width, height});
    _contentLayer->setPosition(size.center());
    _contentLayer->setScale(size.height / height);

    float y = placeBelow(*_gameInfoLayer, height - TopGap * free - TopMargin);
    y = placeBelow(*_sudokuLayer, y + BoardOverlap);
    for (Node* control : controls)
        y = placeBelow(*control, y - ControlGap * free);
    _tipPositionY = std::lerp(y, size.height, TipHeight) / size.height;
    return ControlGap * free >= SmallestGapForFullIcons;
}

int BoardScreen::countMissing(int digit) const {
    const std::vector<CellState> cells = _sudokuLayer->getCellStates();
    // A board of 81 cells takes 9 of each digit, so with 7 placed 2 are missing. More than 9 give
    // a negative result.
    return static_cast<int>(std::ssize(cells) / GridSize - std::ranges::count(cells, digit, &CellState::digit));
}

void BoardScreen::highlightDigit(int digit, bool amongNumbers, bool amongNotes) {
    if (!_bSudokuLayerCreated)
        return;
    _sudokuLayer->cancelSelect();
    if (amongNumbers)
        _sudokuLayer->selectNumber(digit, true);
    if (amongNotes)
        _sudokuLayer->selectNote(digit, true);
}

void BoardScreen::showMaskLayer(bool show, float duration) {
    const int opacity = show ? MaskOpacity : 0;
    // An earlier fade would otherwise go on changing the opacity.
    _maskLayer->stopAllActions();
    if (duration > 0)
        _maskLayer->runAction(act::fadeTo(duration, opacity));
    else
        _maskLayer->setOpacity(opacity);
}

void BoardScreen::showTips(const std::string& text) {
    UIBase::showTips(text, this, _tipPositionY);
}

void BoardScreen::refuse(const std::string& reason) {
    SoundMgr::getInstance()->playError();
    showTips(reason);
}

bool BoardScreen::onTouchBegan(const Touch& touch) {
    if (!_bSudokuLayerCreated || !isShown())
        return false;
    if (!getBounds().contains(convertToNodeSpace(touch.location)))
        _sudokuLayer->cancelSelect();
    return true;
}

} // namespace tilvaro
