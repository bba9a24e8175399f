/*
 * Gives a page a dimming mask and a touch blocker, both above the page's own content, and maps top
 * bar modes to icon names. init creates the two layers at the visible screen size, and
 * showMaskLayer and enableControl use them without a check, so init must come first.
 * setContentSize keeps both matched to the page.
 */
#include "ClassicUI/Widgets/IPage.h"

#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/Stage.h"
#include "Toolkit/Callback.h"
#include "Toolkit/ILayer.h"

#include <array>

namespace tilvaro {

using namespace engine;

namespace {

/// Above everything that a page adds of its own.
constexpr int AbovePage = 10000;
constexpr float Instant = 0.000001F;

} // namespace

std::string getTopbarIconName(TOP_BAR_MODE mode) {
    static constexpr std::array<const char*, 13> Icons{"icon-menu.png",
                                                       "icon-back.png",
                                                       "icon-sudoku.png",
                                                       "icon-history.png",
                                                       "icon-challenge.png",
                                                       "icon-ranking.png",
                                                       "icon-collection.png",
                                                       "icon-calc.png",
                                                       "icon-tutorial.png",
                                                       "icon-appearance.png",
                                                       "",
                                                       "icon-setting.png",
                                                       "icon-about.png"};
    const auto index = static_cast<std::size_t>(mode);
    // Slot 10 is empty because the enum skips that value, which keeps Setting at 11. A negative
    // mode becomes a huge index in the cast and, like 13 and above, gives an empty name.
    return index < Icons.size() ? Icons[index] : "";
}

IPage::IPage() = default;

IPage::~IPage() {
    textures::forgetUnusedAfterFrame();
}

bool IPage::init() {
    const Size visible = stage().getVisibleSize();
    _mask = make<ColorLayer>(colors::Black.withAlpha(0), visible);
    addChild(_mask, AbovePage);
    _blocker = make<TouchLayer>();
    _blocker->setTouchRect({{}, visible});
    addChild(_blocker, AbovePage);
    return true;
}

void IPage::showMaskLayer(bool show, float duration) {
    const int opacity = show ? MaskOpacity : 0;
    // A fade still running would go on changing the opacity after an instant change.
    _mask->stopAllActions();
    if (duration < Instant)
        _mask->setOpacity(opacity);
    else
        _mask->runAction(act::fadeTo(SlideTime, opacity));
}

void IPage::enableControl(bool enable) {
    // The blocker listens exactly when the page must not, hence the inverted flag.
    _blocker->enableTouch(!enable, !enable);
}

bool IPage::isControlEnabled() const {
    return !_blocker->isTouchEnabled();
}

void IPage::setContentSize(Size size) {
    TouchLayer::setContentSize(size);
    // Both layers are null until init has made them, and the size may be set before that.
    if (_mask)
        _mask->setContentSize(size);
    if (_blocker)
        _blocker->setTouchRect({{}, size});
}

void IPage::notifyTopbarChanged() {
    notify(_topbarChangedCallback, this);
}

} // namespace tilvaro
