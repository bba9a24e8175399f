/*
 * Wraps a menu list in a sheet that is measured again after each added row. The list grows up to a
 * limit, the sheet takes its height from the list, and the panel then either stays open or slides
 * in from below.
 */
#include "ModernUI/Widgets/PopMenuLayer.h"

#include "Core/Platform/PlatformSupport.h"
#include "Engine/Scene/Stage.h"
#include "ModernUI/Widgets/MenuListModern.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float GripHeight = 94;
constexpr float PhoneBottomMargin = 32;

} // namespace

PopMenuLayer::PopMenuLayer()
    : DragSheet({.size = {stage().getVisibleSize().width, 0}, .gripHeight = GripHeight, .blocksWhileClosing = true}),
      _list(panel().add<MenuListModern>()) {
    const Rect safeArea = stage().getSafeArea();
    const float bottom = safeArea.minY() + (PlatformSupport::isIpad() ? 0 : PhoneBottomMargin);
    _list->setPositionY(bottom);
    // Margin, list and grip together fit the safe area's height. On a phone with a safe area 700
    // high that starts at 34, this is 66 + 540 + 94.
    _list->setMaxSize({getContentSize().width, safeArea.size.height - GripHeight - bottom});

    setDismissCallback([this] { removeFromParent(); });
    dismissOnTapAbove();
    repositionAllUI();
}

MenuItemModern* PopMenuLayer::addMenuItem(const std::string& icon, const std::string& text, NodeCallback callback) {
    MenuItemModern* row = _list->addItem(icon, text, std::move(callback));
    repositionAllUI();
    return row;
}

MenuSwitchItemModern* PopMenuLayer::addSwitchItem(const std::string& icon, const std::string& text, bool on,
                                                  NodeCallback callback) {
    MenuSwitchItemModern* row = _list->addSwitchItem(icon, text, on, std::move(callback));
    repositionAllUI();
    return row;
}

void PopMenuLayer::showMenuWithAnimation() {
    panel().setPositionY(-getSheetHeight());
    show();
}

void PopMenuLayer::repositionAllUI() {
    // Only a sheet at rest on the running stage grows in place. During construction or in
    // mid-slide the slide starts anew, from the new height.
    const bool open = isRunning() && panel().getPosition().y == 0;
    setSheetHeight(_list->getBoundingBox().maxY() + GripHeight);
    if (open)
        panel().setPositionY(0);
    else
        showMenuWithAnimation();
}

} // namespace tilvaro
