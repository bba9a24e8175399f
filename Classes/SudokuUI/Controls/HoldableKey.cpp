/*
 * Turns a touch into a click on release inside the key, or into a highlight request after a
 * one-second hold. The touch handlers all go through setPressed, which starts the hold timer on a
 * press and stops it when the finger slides off or lifts.
 */
#include "SudokuUI/Controls/HoldableKey.h"

#include "SudokuUI/KeyCode.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {
constexpr std::string_view LongPressTimer = "long press";
}

bool HoldableKey::setKeyEnable(bool enable) {
    enableTouch(enable, true);
    enableVibrate(enable);
    setTouchRect(getBounds());
    // A key that has stopped listening is not told when the finger lifts.
    if (!enable)
        setPressed(false);
    return IKeyItem::setKeyEnable(enable);
}

bool HoldableKey::onTouchBegan(const Touch& touch) {
    if (!acceptsTouchAt(touch.location))
        return false;
    // Must be cleared before setPressed, which starts no timer while the flag is set.
    _longPressFired = false;
    vibrateOnPress();
    setPressed(true);
    return true;
}

void HoldableKey::onTouchMoved(const Touch& touch) {
    setPressed(isInTouchRect(touch.location));
}

void HoldableKey::onTouchEnded(const Touch& touch) {
    setPressed(false);
    if (isInTouchRect(touch.location) && !_longPressFired)
        onClicked(convertToNodeSpace(touch.location));
}

void HoldableKey::onClicked(Vec2 /*point*/) {
    notify(_clickCallback, this);
}

void HoldableKey::onLongPress() {
    notify(_selectNumberAndNoteCallback, KeyCode::digitOf(getKey()));
}

void HoldableKey::setPressed(bool pressed) {
    // Moves inside the key repeat the same state; returning here keeps them from restarting the
    // second.
    if (std::exchange(_pressed, pressed) == pressed)
        return;
    updatePressed();
    unschedule(LongPressTimer);
    // After a long press, sliding off and back on starts no second one in the same touch.
    if (!pressed || _longPressFired)
        return;
    scheduleOnce(LongPressTimer, LongPressTime, [this] {
        _longPressFired = true;
        vibrateOnPress();
        onLongPress();
    });
}

} // namespace tilvaro
