/*
 * Spreads the four buttons evenly over the bar and passes their taps to the callbacks inherited
 * from IToolbarLayer. Those are read at the time of the tap, so they can be set after
 * construction. Layout, touch and scaling all run over the list from buttons().
 */
#include "ModernUI/SudokuUI/Controls/ToolbarLayerModern.h"

#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {
constexpr Size ToolbarSize{750, 144};
constexpr float Margin = 68;
constexpr float SmallScale = 0.8F;
} // namespace

ToolbarLayerModern::ToolbarLayerModern()
    : _hintButton(add<HintButtonModern>()),
      _keyboardButton(add<KeyboardButtonModern>()),
      _undoButton(add<UndoButtonModern>()),
      _eraseButton(add<EraseButtonModern>()) {
    setContentSize(ToolbarSize);

    // The first centre is at 68 + 44 = 112 and the last mirrors it at 638. The pitch is 526 / 3,
    // about 175.3, just more than a button's width of 168, so neighbours do not overlap.
    float x = Margin + ToolButtonModern::TileWidth / 2;
    const float pitch = (ToolbarSize.width - 2 * x) / static_cast<float>(buttons().size() - 1);
    for (ToolButtonModern* button : buttons()) {
        button->setPosition({x, ToolbarSize.height / 2});
        x += pitch;
    }

    _hintButton->setClickCallback([this](Node*) { notify(_hintCallback, this); });
    _undoButton->setClickCallback([this](Node*) { notify(_undoCallback, this); });
    _eraseButton->setClickCallback([this](Node*) { notify(_eraseCallback, this); });
    _keyboardButton->setClickCallback([this](Node*) {
        playClickSound();
        notify(_keyboardCallback, this);
        // Comes after the callback, so that a keypad type changed there is the one pictured.
        _keyboardButton->updateIcon();
    });
}

void ToolbarLayerModern::enableTouch(bool enable) {
    for (ToolButtonModern* button : buttons())
        button->enableTouch(enable);
}

void ToolbarLayerModern::setSmallIcon() {
    // The buttons are anchored at their centres, so they shrink in place and the spacing of the
    // centres stays.
    for (ToolButtonModern* button : buttons())
        button->setScale(SmallScale);
}

} // namespace tilvaro
