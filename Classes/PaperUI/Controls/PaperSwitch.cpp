/*
 * Builds the paper switch from two faces and a knob, and flips it by touch or from code.
 * createSwitchControl lays out the parts and setSwitchState moves them to a new state. A touch
 * that ends on the switch goes through setSwitchState too, and then runs the change callback. The
 * state is kept in _open, apart from the pictures, so it can be set before they exist.
 */
#include "PaperUI/Controls/PaperSwitch.h"

#include "Engine/Actions/Action.h"
#include "Engine/Rendering/Sprite.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float FlipTime = 0.3F;

// A template, so that each factory gets its own type back without a cast.
template <class Switch>
Switch* build(Switch* control) {
    control->createSwitchControl("UI/paper/switch-2.png", "UI/paper/switch-1.png", "UI/paper/switch-3.png",
                                 IXSwitch::Size, {{10, 0}, {34, 60}});
    control->enableSwitch(true);
    return control;
}

} // namespace

IXSwitch* IXSwitch::createSwitch() {
    return build(create());
}

SwitchCtl* SwitchCtl::createSwitchType1() {
    return build(make<SwitchCtl>());
}

IXSwitch::IXSwitch() {
    enableSwitch(true);
}

void IXSwitch::createSwitchControl(const std::string& offPicture, const std::string& onPicture,
                                   const std::string& knobPicture, engine::Size size, Rect knobRect) {
    removeAllChildren();
    _size = size;
    _knobWidth = knobRect.size.width;
    setContentSize(size);
    const Vec2 middle = getBounds().center();
    _onFace = make<Sprite>(onPicture);
    _offFace = make<Sprite>(offPicture);
    _knob = make<Sprite>(knobPicture);
    addChild(_onFace, 1);
    addChild(_offFace, 2);
    addChild(_knob, 3);
    _onFace->setPosition(middle);
    _offFace->setPosition(middle);
    _knob->setPosition({knobX(_open), middle.y});
}

// Half the knob's width to either side of the middle: at 100 wide with a knob of 10, x is 45 when
// off and 55 when on.
float IXSwitch::knobX(bool open) const {
    return _size.width / 2 + (open ? _knobWidth : -_knobWidth) / 2;
}

void IXSwitch::enableSwitch(bool enable) {
    setTouchMode(enable ? TouchMode::Swallow : TouchMode::Off);
}

bool IXSwitch::setSwitchState(bool open) {
    // Without a knob the state is only recorded; createSwitchControl reads it when it places the
    // knob.
    if (_open == open || !_knob)
        return _open = open;
    _open = open;
    // A flip may come within the 0.3 seconds of the last one, whose actions would still pull
    // towards the old state.
    for (Node* part : {_onFace, _offFace, _knob})
        part->stopAllActions();
    // The face that comes to show rises above the other and fades in over it.
    Node* shown = open ? _onFace : _offFace;
    Node* hidden = open ? _offFace : _onFace;
    shown->setZOrder(2);
    hidden->setZOrder(1);
    // A fade stopped halfway would have left this face partly clear.
    hidden->setOpacity(255);
    const Vec2 goal{knobX(open), _size.height / 2};
    // A page that is still being built shows its switches at rest from its first frame.
    if (!isRunning()) {
        shown->setOpacity(255);
        _knob->setPosition(goal);
        return _open;
    }
    shown->setOpacity(0);
    _knob->runAction(act::moveTo(FlipTime, goal));
    shown->runAction(act::fadeIn(FlipTime));
    hidden->runAction(act::fadeIn(FlipTime));
    return _open;
}

bool IXSwitch::contains(Vec2 world) const {
    const Vec2 local = convertToNodeSpace(world);
    return local.x >= 0 && local.x <= _size.width && local.y >= 0 && local.y <= _size.height;
}

bool IXSwitch::onTouchBegan(const Touch& touch) {
    if (!isShown() || !contains(touch.location))
        return false;
    vibrateOnPress();
    return true;
}

void IXSwitch::onTouchEnded(const Touch& touch) {
    if (!contains(touch.location))
        return;
    // The argument is evaluated first, so the callback finds the switch already flipped.
    notify(_changeCallback, this, setSwitchState(!_open));
    playClickSound();
}

} // namespace tilvaro
