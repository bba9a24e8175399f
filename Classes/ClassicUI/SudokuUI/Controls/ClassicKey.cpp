#include "ClassicUI/SudokuUI/Controls/ClassicKey.h"

#include "ClassicUI/Widgets/ButtonEx.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Rendering/DrawNode.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {
/// Of a key without a face, which has no other way to show that it is held.
constexpr double PressedShare = 0.6;
} // namespace

ClassicKey::ClassicKey(Size size, int dimmedOpacity) : _marks(add<DrawNode>()), _dimmedOpacity(dimmedOpacity) {
    setContentSize(size);
    _marks->setZOrder(1);
    _marks->setVisible(false);
}

void ClassicKey::addFace() {
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    _face = ButtonEx::create(getContentSize(), theme.getColorOfKeyItemBase(), theme.getColorOfKeyItemFrame());
    // The face only glows round the finger; the key itself takes the touch, and vibrates.
    _face->enableButton(isKeyEnable());
    addChild(_face, 0);
}

void ClassicKey::setSymbol(Node& symbol) {
    _symbol = &symbol;
    symbol.setPosition(getContentSize().center());
    symbol.setZOrder(1);
    updateOpacity();
}

bool ClassicKey::setKeyEnable(bool enable) {
    if (_face)
        _face->enableButton(enable);
    return HoldableKey::setKeyEnable(enable);
}

void ClassicKey::drawCount(int count) {
    _count = count;
    _marks->setVisible(count != 0);
    _marks->clear();
    const int shown = std::min(std::abs(count), getMaxNumCount());
    if (shown > 0)
        drawMarks(*_marks, shown, count < 0);
}

void ClassicKey::shakeItem() {
    shake(*_symbol, getContentSize().center());
}

void ClassicKey::updateOpacity() {
    if (!_symbol)
        return;
    const int opacity = getKeyboardMode() == KEYBOARD_MODE::Input ? 255 : _dimmedOpacity;
    const bool pressedWithoutFace = isPressed() && !_face;
    _symbol->setOpacity(pressedWithoutFace ? static_cast<int>(opacity * PressedShare) : opacity);
}

} // namespace tilvaro
