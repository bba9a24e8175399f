/*
 * Turns a touch into a flip of the switch and animates it. The state changes at once, while knob
 * and base follow with short actions, so a caller reads the new state before the slide has ended.
 * Sizes and colours must be set before the nodes are made from them.
 */
#include "ClassicUI/Widgets/SwitchEx.h"

#include "ClassicUI/Widgets/ClassicStyle.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

bool SwitchEx::init(Size size) {
    initData(size);
    initUI();
    enableSwitch(true);
    return true;
}

void SwitchEx::initData(Size size) {
    _size = size;
    _knobSize = {size.width * 0.5F, size.height * 0.9F};
    _on = false;
    _onColor = classic::accentColor();
    _stateChangedCallback = [](Node*, bool) {};
    setContentSize(size);
}

void SwitchEx::initUI() {
    if (_base)
        _base->removeFromParent();
    if (_knob)
        _knob->removeFromParent();
    _base = add<ColorLayer>(_on ? _onColor : OffColor, _size);
    _knob = add<ColorLayer>(KnobColor, _knobSize);
    _knob->setPosition(knobPosition(_on));
}

// The gap above the knob is also kept at its side. A switch of 100 by 50 has a knob of 50 by 45
// and a margin of 2.5, so the knob moves between x = 2.5 and x = 47.5.
Vec2 SwitchEx::knobPosition(bool on) const {
    const float margin = (_size.height - _knobSize.height) / 2;
    return {on ? _size.width - margin - _knobSize.width : margin, margin};
}

void SwitchEx::enableSwitch(bool enable) {
    if (enable == _enabled)
        return;
    _enabled = enable;
    setTouchMode(enable ? TouchMode::Swallow : TouchMode::Off);
}

bool SwitchEx::setSwitchState(bool on) {
    if (on == _on)
        return _on;
    _on = on;
    // A slide still under way is stopped first, or two would pull at the knob when the switch is
    // flipped again quickly.
    _knob->stopAllActions();
    _knob->runAction(act::moveTo(SlideTime, knobPosition(on)));
    _base->stopAllActions();
    _base->runAction(act::tintTo(SlideTime, on ? _onColor : OffColor));
    return _on;
}

void SwitchEx::updateAppearance() {
    _onColor = classic::accentColor();
    if (_on) {
        // A tint still running would end on the former accent colour and cover the new one.
        _base->stopAllActions();
        _base->setColor(_onColor);
    }
}

bool SwitchEx::isOnSwitch(const Touch& touch) const {
    return classic::isOnArea(_size, convertToNodeSpace(touch.location));
}

bool SwitchEx::onTouchBegan(const Touch& touch) {
    if (!isShown() || isClippedAt(touch.location) || !isOnSwitch(touch))
        return false;
    vibrateOnPress();
    playClickSound();
    return true;
}

// Lifting the finger outside the switch leaves the state as it was.
void SwitchEx::onTouchEnded(const Touch& touch) {
    if (!isOnSwitch(touch))
        return;
    setSwitchState(!_on);
    notify(_stateChangedCallback, this, _on);
}

} // namespace tilvaro
