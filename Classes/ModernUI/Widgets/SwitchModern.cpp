/*
 * Holds an on/off state and shows it by the knob's side and the track's colour. A player's touch
 * goes through the flip, which changes the state, reports it and clicks; code that sets the state
 * directly skips the report and the sound.
 */
#include "ModernUI/Widgets/SwitchModern.h"

#include "Core/Looks/ColorMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Rendering/Sprite.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr Color OffColor{188, 188, 188};
constexpr float KnobReach = 20;
constexpr float FlipTime = 0.15F;

} // namespace

SwitchModern::SwitchModern() : _track(add<Sprite>("switch-2.png")), _knob(add<Sprite>("switch-1.png")) {
    Node::setContentSize(_track->getContentSize());
    _track->setPosition(getBounds().center());
    _track->setColor(OffColor);
    _knob->setPosition(knobPosition());

    setTouchRect(getBounds());
    setTouchEndedCallback([this](const Touch&) { flip(); });
    enableVibrate(true);
    enableSwitch(true);
}

Vec2 SwitchModern::knobPosition() const {
    return getBounds().center() + Vec2{_on ? KnobReach : -KnobReach, 0};
}

bool SwitchModern::setSwitchState(bool on) {
    // Setting the same state again returns here and leaves a running slide undisturbed.
    if (std::exchange(_on, on) == on)
        return _on;

    // A page that is still being built shows its switches at rest from its first frame.
    const Color color = _on ? _onColor : OffColor;
    // An older slide or tint would otherwise go on and work against the new one.
    _knob->stopAllActions();
    _track->stopAllActions();
    if (isRunning()) {
        _knob->runAction(act::moveTo(FlipTime, knobPosition()));
        _track->runAction(act::tintTo(FlipTime, color));
    } else {
        _knob->setPosition(knobPosition());
        _track->setColor(color);
    }
    return _on;
}

void SwitchModern::flip() {
    notify(_changeCallback, this, setSwitchState(!_on));
    playClickSound();
}

void SwitchModern::updateAppearance() {
    _onColor = ColorMgr::getInstance()->getColorByIndex(ThemeMgr::getInstance()->getDefaultColorIndex());
    // A switch that is off stays grey and takes the new colour when it is next turned on. One that
    // is on drops its running tint, which would end in the old colour.
    if (_on) {
        _track->stopAllActions();
        _track->setColor(_onColor);
    }
}

} // namespace tilvaro
