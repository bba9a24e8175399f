/*
 * Follows one touch from the edge inwards: `onTouchBegan` claims it, `onTouchMoved` turns its
 * travel into the arrow's place and opacity, and `onTouchEnded` calls `_backCallback` if it went
 * far enough. Both ways of ending fade the arrow out.
 */
#include "ModernUI/Pages/Root/GestureSupport.h"

#include "Core/Settings/SettingMgr.h"
#include "Engine/Rendering/Sprite.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"
#include "Toolkit/ILayer.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float EdgeWidth = 20;
/// A longer swipe goes back, and the arrow stops this far from the edge.
constexpr float SwipeLength = 120;

} // namespace

GestureSupport::GestureSupport() : _arrow(add<Sprite>("icon-back.png")) {
    _arrow->setVisible(false);
    enableTouch(true, true);
}

bool GestureSupport::onTouchBegan(const Touch& touch) {
    const bool atEdge = touch.start.x < EdgeWidth || touch.start.x > getContentSize().width - EdgeWidth;
    if (!atEdge || !SettingMgr::getInstance()->isGestureToBackEnable())
        return false;
    _atStop = false;
    _arrow->stopAllActions();
    return true;
}

void GestureSupport::onTouchMoved(const Touch& touch) {
    const Size screen = getContentSize();
    const bool fromLeft = touch.start.x < screen.width / 2;
    const float inwards = fromLeft ? touch.travel().x : -touch.travel().x;
    // With an arrow 40 wide, a travel of 80 gives a depth of 60 and an opacity of 127; from 140 on
    // the arrow stands still.
    const float depth = std::min(inwards - _arrow->getContentSize().width / 2, SwipeLength);

    // Vibrates on arrival at the stop, not while resting there; pulling back and out again counts
    // anew. The exact comparison holds because `std::min` returns `SwipeLength` itself.
    const bool wasAtStop = std::exchange(_atStop, depth == SwipeLength);
    if (_atStop && !wasAtStop)
        vibrateOnPress();

    _arrow->setVisible(true);
    _arrow->setOpacity(static_cast<int>(depth * 255 / SwipeLength));
    _arrow->setPosition({fromLeft ? depth : screen.width - depth, screen.height / 2});
}

void GestureSupport::onTouchEnded(const Touch& touch) {
    // The sign does not matter: a touch that starts within 20 of an edge has no room for a long
    // swipe outwards.
    if (std::abs(touch.travel().x) > SwipeLength)
        notify(_backCallback);
    onTouchCancelled(touch);
}

void GestureSupport::onTouchCancelled(const Touch& /*touch*/) {
    _arrow->stopAllActions();
    _arrow->runAction(act::fadeOut(SlideTime));
}

} // namespace tilvaro
