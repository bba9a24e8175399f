/*
 * Swaps the button at one end of a bar: the old one leaves through the top while the new one
 * enters from below. In a bar 80 high, they travel from 40 to 120 and from -40 to 40.
 */
#include "Toolkit/ButtonSlot.h"

#include "Engine/Widgets/Widget.h"
#include "Toolkit/ILayer.h"

namespace tilvaro {

using namespace engine;

void ButtonSlot::show(Widget* button) {
    if (button == _shown)
        return;
    if (_shown)
        moveOut(*_shown);
    _shown = button;
    if (_shown)
        moveIn(*_shown);
}

void ButtonSlot::moveOut(Widget& button) const {
    const float height = button.getParent()->getContentSize().height;
    button.setTouchEnabled(false);
    // Also cancels the last step of an unfinished entry, which would turn touch back on.
    button.stopAllActions();
    button.runAction(act::moveTo(SlideTime, {_x, 1.5F * height}));
}

void ButtonSlot::moveIn(Widget& button) const {
    const float height = button.getParent()->getContentSize().height;
    button.stopAllActions();
    button.setPosition({_x, -height / 2});
    button.runAction(act::sequence(
        {act::moveTo(SlideTime, {_x, height / 2}), act::call([&button] { button.setTouchEnabled(true); })}));
}

} // namespace tilvaro
