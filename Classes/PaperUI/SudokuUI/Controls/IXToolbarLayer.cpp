/*
 * Lays out the four tool buttons in a row and passes their taps on to the toolbar's callbacks.
 * createToolbar makes the paper toolbar and then calls createUI, which sets the size and lets the
 * virtual initUI build the contents. Buttons that are null are skipped throughout.
 */
#include "PaperUI/SudokuUI/Controls/IXToolbarLayer.h"

#include "Engine/Rendering/Sprite.h"
#include "PaperUI/SudokuUI/Controls/ToolButtonsPaper.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

namespace {

/// From the toolbar's edges to the outer buttons.
constexpr float EdgeMargin = 36;
constexpr float SmallScale = 0.8F;
/// The paper strip's centre lies this far above the toolbar's.
constexpr float BaseRaise = 27;

void setTouch(IXToolButton* button, bool enable) {
    if (button)
        button->enableTouch(enable, true);
}

} // namespace

IXToolbarLayer* IXToolbarLayer::createToolbar() {
    ToolbarLayerPaper* toolbar = ToolbarLayerPaper::create();
    toolbar->createUI();
    return toolbar;
}

void IXToolbarLayer::createUI() {
    setContentSize(ToolbarSize);
    initUI();
    onCreateUICompleted();
}

std::array<IXToolButton*, 4> IXToolbarLayer::buttons() const {
    // initUI pairs this order with its list of callbacks by index, so a change here must be made
    // there too.
    return {_hintButton, _keyboardButton, _undoButton, _eraseButton};
}

void IXToolbarLayer::initUI() {
    _hintButton = IXHintButton::createButton();
    _keyboardButton = IXKeyboardButton::createButton();
    _undoButton = IXUndoButton::createButton();
    _eraseButton = IXEraseButton::createButton();
    const std::array callbacks{&_hintCallback, &_keyboardCallback, &_undoCallback, &_eraseCallback};

    // Equal gaps between buttons as wide as the undo button.
    const float width = _undoButton ? _undoButton->getContentSize().width : IXToolButton::ButtonSize.width;
    // With buttons 150 wide the gap is (750 - 72 - 600) / 3 = 26. The centres fall at 111, 287,
    // 463 and 639, and the last button ends at 714, 36 short of the edge.
    const float gap = (ToolbarSize.width - 2 * EdgeMargin - 4 * width) / 3;
    for (size_t k = 0; k < callbacks.size(); ++k) {
        IXToolButton* button = buttons()[k];
        if (!button)
            continue;
        addChild(button);
        const auto place = static_cast<float>(k);
        button->setPosition({EdgeMargin + (place + 0.5F) * width + place * gap, ToolbarSize.height / 2});
        // Holds a pointer to the callback field, so a callback set later is still found. The
        // receiver is told the toolbar, not the button.
        button->_clickCallback = [this, callback = callbacks[k]](Node*) { notify(*callback, this); };
    }
}

void IXToolbarLayer::enableTouch(bool enable) {
    // Overwrites what the calls for single buttons have set before.
    for (IXToolButton* button : buttons())
        setTouch(button, enable);
}

void IXToolbarLayer::enableHintButton(bool enable) {
    setTouch(_hintButton, enable);
}

void IXToolbarLayer::enableKeyboardButton(bool enable) {
    setTouch(_keyboardButton, enable);
}

void IXToolbarLayer::enableUndoButton(bool enable) {
    setTouch(_undoButton, enable);
}

void IXToolbarLayer::enableEraseButton(bool enable) {
    setTouch(_eraseButton, enable);
}

void IXToolbarLayer::showHints(const HintBudget& hints) {
    if (_hintButton)
        _hintButton->showHints(hints);
}

void IXToolbarLayer::setSmallIcon() {
    for (IXToolButton* button : buttons())
        if (button)
            button->setScale(SmallScale);
}

void ToolbarLayerPaper::initUI() {
    // Added before the buttons, so that they are drawn over the strip.
    _toolbarBase = add<Sprite>("UI/paper/toolbar-base.png");
    _toolbarBase->setPosition({ToolbarSize.width / 2, ToolbarSize.height / 2 + BaseRaise});
    IXToolbarLayer::initUI();
}

void ToolbarLayerPaper::setSmallIcon() {
    // The buttons must be scaled first, since the pocket's height is read from the scaled hint
    // button. At 0.8 a point 50 above the button's centre comes down to 40 above it.
    IXToolbarLayer::setSmallIcon();
    if (!_hintButton)
        return;
    // The strip follows the pockets down as the buttons shrink.
    const float pocket = convertToNodeSpace(_hintButton->convertToWorldSpace({0, ToolFacePaper::PocketY})).y;
    // Half the strip's height puts its lower edge at the pocket; the 1 lets it reach slightly
    // below.
    _toolbarBase->setPositionY(pocket + _toolbarBase->getContentSize().height / 2 - 1);
}

} // namespace tilvaro
