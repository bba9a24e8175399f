/*
 * Gives a page its touch lock, its way back to its opener and its place among the overlays. The
 * lock is an invisible layer over the page that swallows touches while control is off.
 */
#include "Toolkit/ILayer.h"

#include "Engine/Rendering/Texture.h"
#include "Toolkit/Callback.h"
#include "Toolkit/LayerMgr.h"

#include <limits>

namespace tilvaro {

ILayer::ILayer() : _mask(engine::make<TouchLayer>()) {
    _mask->setTouchRect(_mask->getBounds());
    // The highest order keeps the mask above whatever children the page adds.
    addChild(_mask, std::numeric_limits<int>::max());
}

ILayer::~ILayer() {
    engine::textures::forgetUnusedAfterFrame();
    leaveOverlayList();
}

void ILayer::onBack(bool& handled) {
    handled = true;
    runExitCallback();
}

void ILayer::runExitCallback() {
    notify(_exitCallback, this);
}

void ILayer::enableControl(bool enable) {
    _mask->enableTouch(!enable, !enable);
}

void ILayer::setAsTopLayer(bool top) {
    if (top)
        LayerMgr::getInstance()->addLayerToTop(this);
    else
        leaveOverlayList();
    // Set last, because leaving the list depends on the old value.
    _topLayer = top;
}

void ILayer::setContentSize(engine::Size size) {
    TouchLayer::setContentSize(size);
    _mask->setTouchRect({{}, size});
}

void ILayer::onExit() {
    leaveOverlayList();
}

void ILayer::leaveOverlayList() {
    // Avoids creating the manager just to leave it.
    if (LayerMgr* layers = LayerMgr::existingInstance(); layers && _topLayer)
        layers->removeTopLayer(this);
}

} // namespace tilvaro
