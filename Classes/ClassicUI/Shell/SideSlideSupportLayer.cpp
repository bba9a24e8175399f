/*
 * Claims a touch that starts at a screen edge, reports its moves, and decides at its end whether
 * it was a flick or a slower swipe. The edge and the start time set in `onTouchBegan` serve the
 * later calls.
 */
#include "ClassicUI/Shell/SideSlideSupportLayer.h"

#include "Engine/Base/Clock.h"
#include "Engine/Scene/Stage.h"
#include "Toolkit/Callback.h"

#include <cmath>

namespace tilvaro {

using namespace engine;

bool SideSlideSupportLayer::init() {
    _visibleSize = stage().getVisibleSize();
    enableTouch(true, false);
    return true;
}

void SideSlideSupportLayer::setSlideCallback(SlideCallback slided, SlideCallback sliding, SlideCallback ended) {
    _slided = std::move(slided);
    _sliding = std::move(sliding);
    _ended = std::move(ended);
}

void SideSlideSupportLayer::enableTouch(bool enable, bool /*swallow*/) {
    setTouchMode(enable ? TouchMode::Share : TouchMode::Off);
}

bool SideSlideSupportLayer::onTouchBegan(const Touch& touch) {
    _startTime = now();
    if (touch.location.x < EdgeWidth)
        _direction = SideSlideDirection::Left;
    else if (touch.location.x > _visibleSize.width - EdgeWidth)
        _direction = SideSlideDirection::Right;
    else
        return false;
    return true;
}

void SideSlideSupportLayer::onTouchMoved(const Touch& touch) {
    notify(_sliding, _direction, touch.location.x);
}

void SideSlideSupportLayer::onTouchEnded(const Touch& touch) {
    // At most one of the two is told: from x 10 to 50, letting go after 0.1 s is a flick, after
    // 0.3 s a slower swipe's end. A quick touch that travels 30 or less reports nothing here.
    if (now() - _startTime >= FlickTime)
        notify(_ended, _direction, touch.location.x);
    else if (std::abs(touch.location.x - touch.start.x) > EdgeWidth)
        notify(_slided, _direction, 0.F);
}

} // namespace tilvaro
