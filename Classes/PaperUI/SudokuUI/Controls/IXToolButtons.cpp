/*
 * Turns touches into a pressed state and a tap. Sliding off the button releases it and sliding
 * back presses it again; only a touch that ends on it counts as a tap.
 */
#include "PaperUI/SudokuUI/Controls/IXToolButtons.h"

#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

IXToolButton::IXToolButton() {
    setContentSize(ButtonSize);
    setAnchor(anchor::Center);
    setPlacedByCorner(false);
    setTouchRect(getBounds());
    enableTouch(true, true);
}

bool IXToolButton::contains(Vec2 world) const {
    return getBounds().contains(convertToNodeSpace(world));
}

void IXToolButton::press(bool pressed) {
    // Touch moves call this again and again, so the hooks run only when the state changes.
    if (pressed == _pressed)
        return;
    _pressed = pressed;
    if (pressed)
        onButtonPressed();
    else
        onButtonReleased();
}

bool IXToolButton::onTouchBegan(const Touch& touch) {
    if (!acceptsTouchAt(touch.location))
        return false;
    press(true);
    vibrateOnPress();
    return true;
}

void IXToolButton::onTouchMoved(const Touch& touch) {
    press(contains(touch.location));
}

void IXToolButton::onTouchEnded(const Touch& touch) {
    const bool tapped = contains(touch.location);
    // The button is released before onTapped, so the callback finds it at rest.
    press(false);
    if (tapped)
        onTapped();
}

void IXToolButton::onTouchCancelled(const Touch& /*touch*/) {
    press(false);
}

void IXToolButton::onTapped() {
    notify(_clickCallback, this);
}

} // namespace tilvaro
