/*
 * Turns the touches that reach a node into a pressed state, phase reports and clicks. A touch that
 * begins on an enabled widget presses it and, if the widget swallows, is passed on to the nearest
 * touch-enabled scroll view above it. Once that view is dragged, the widget lets go and its
 * release no longer counts as a click. Release and cancellation both end in `finishTouch`, which
 * closes the drag before the callbacks run.
 */
#include "Engine/Widgets/Widget.h"

#include "Engine/Rendering/Renderer.h"
#include "Engine/Widgets/ScrollView.h"

namespace engine {

Widget::Widget() {
    setAnchor(anchor::Center);
    setCascadeOpacity(true);
}

void Widget::setTouchEnabled(bool enabled) {
    const TouchMode listening = _swallow ? TouchMode::Swallow : TouchMode::Share;
    setTouchMode(enabled ? listening : TouchMode::Off);
    if (!enabled)
        setPressed(false);
}

void Widget::setSwallowTouches(bool swallow) {
    _swallow = swallow;
    // Applies the new mode at once if touch is on. If it is off it stays off, and the choice
    // counts from the next enabling.
    setTouchEnabled(isTouchEnabled());
}

void Widget::setEnabled(bool enabled) {
    _enabled = enabled;
    // Cleared directly, not through `setPressed`, so that `onStateChanged` runs once for both
    // changes.
    _pressed &= enabled;
    onStateChanged();
}

bool Widget::hitTest(Vec2 world) const {
    return isShown() && touchArea().contains(convertToNodeSpace(world)) && !isClippedAt(world);
}

ScrollView* Widget::enclosingScrollView() const {
    for (Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent())
        if (auto* view = dynamic_cast<ScrollView*>(ancestor); view && view->isTouchEnabled())
            return view;
    return nullptr;
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!_enabled || !hitTest(touch.location))
        return false;
    if (ScrollView* view = enclosingScrollView(); view && _swallow)
        view->beginDrag();
    setPressed(true);
    report(TouchPhase::Began);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    ScrollView* view = enclosingScrollView();
    if (view && _swallow)
        view->drag(touch);
    // Sliding off the widget lets it go, and sliding back presses it again unless the view was
    // dragged meanwhile.
    setPressed(_enabled && hitTest(touch.location) && !(view && view->isDragged()));
    report(TouchPhase::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    const ScrollView* view = enclosingScrollView();
    finishTouch(_enabled && hitTest(touch.location) && !(view && view->isDragged()));
}

void Widget::onTouchCancelled(const Touch& /*touch*/) {
    finishTouch(false);
}

void Widget::finishTouch(bool clicked) {
    if (ScrollView* view = enclosingScrollView(); view && _swallow)
        view->endDrag();
    setPressed(false);
    report(clicked ? TouchPhase::Ended : TouchPhase::Cancelled);
    // A copy, since a callback may replace itself.
    if (const NodeCallback callback = _clickCallback; clicked && callback)
        callback(this);
}

void Widget::setPressed(bool pressed) {
    // The new value is stored before the hook runs, so `onStateChanged` already sees it through
    // `isPressed`.
    if (std::exchange(_pressed, pressed) != pressed)
        onStateChanged();
}

void Widget::report(TouchPhase phase) {
    if (const TouchCallback callback = _touchCallback)
        callback(phase);
}

Panel::Panel(Size size) {
    Node::setContentSize(size);
    setPlacedByCorner(true);
}

void Panel::draw(Renderer& renderer, const Transform& toTarget, Color color) {
    renderer.fill(toTarget, getBounds(), _background * color);
}

} // namespace engine
