/*
 * Decides which touches a layer takes and passes them on to its callbacks. A touch must begin
 * inside the rectangle, if there is one, on a spot where the layer is shown and not clipped. A
 * release runs the ended callback and then, if it counts as a tap, `onClicked`.
 */
#include "Toolkit/TouchLayer.h"

#include "Engine/Widgets/ScrollView.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

bool isInsideScrollView(const Node& node) {
    for (const Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent())
        if (dynamic_cast<const ScrollView*>(ancestor))
            return true;
    return false;
}

} // namespace

void TouchLayer::enableTouch(bool enable, bool swallow) {
    if (enable == isTouchEnabled())
        return;
    const TouchMode listening = swallow ? TouchMode::Swallow : TouchMode::Share;
    setTouchMode(enable ? listening : TouchMode::Off);
}

void TouchLayer::setTouchRect(const Rect& rect) {
    // A negative width or height removes the rectangle, which lifts the limit; a zero size is kept
    // as a rectangle.
    _touchRect = rect.size.width < 0 || rect.size.height < 0 ? std::nullopt : std::optional(rect);
}

bool TouchLayer::isInTouchRect(Vec2 location) const {
    // Touches come in world coordinates while the rectangle is in the layer's own, hence the
    // conversion.
    return !_touchRect || _touchRect->contains(convertToNodeSpace(location));
}

bool TouchLayer::acceptsTouchAt(Vec2 location) const {
    return isInTouchRect(location) && isShown() && !isClippedAt(location);
}

bool TouchLayer::onTouchBegan(const Touch& touch) {
    // A refused touch neither vibrates nor reaches the began callback.
    if (!acceptsTouchAt(touch.location))
        return false;
    if (_vibrate)
        vibrateOnPress();
    notify(_beganCallback, touch);
    return true;
}

void TouchLayer::onTouchMoved(const Touch& touch) {
    notify(_movedCallback, touch);
}

void TouchLayer::onTouchEnded(const Touch& touch) {
    if (!isInTouchRect(touch.location))
        return;
    // Converted before the callback runs, because a callback that moves the layer would change the
    // result.
    const Vec2 point = convertToNodeSpace(touch.location);
    notify(_endedCallback, touch);
    // With a rectangle, a travel of 15 is still a tap and one of 16 is not. Without one, the
    // distance does not matter.
    if (!_touchRect || touch.travel().length() < TapTolerance)
        onClicked(point);
}

void TouchLayer::onTouchCancelled(const Touch& touch) {
    notify(_cancelledCallback, touch);
}

bool TouchLayer::onWheel(Vec2 location, float /*steps*/) {
    // A row of a list lies over its own scroll view, which must still get the wheel.
    return getTouchMode() == TouchMode::Swallow && acceptsTouchAt(location) && !isInsideScrollView(*this);
}

} // namespace tilvaro
