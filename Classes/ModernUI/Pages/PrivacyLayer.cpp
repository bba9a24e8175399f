/*
 * Builds a sheet with a scrolling policy text above two answer buttons, and passes the player's
 * answer to the owner's callbacks. The constructor makes the sheet first, because both the text
 * and the buttons are added to its panel, and shows it once they are in place. Agreeing closes the
 * sheet and stores the consent before the owner hears of it; refusing only reports. The back key
 * takes the same path as the refuse button.
 */
#include "ModernUI/Pages/PrivacyLayer.h"

#include "Core/Platform/PlatformSupport.h"
#include "Core/Settings/BuildSettings.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/ScrollView.h"
#include "ModernUI/Widgets/ModernUIBase.h"
#include "ModernUI/Widgets/Style.h"
#include "SharedUI/DragSheet.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float MarginShare = 0.05F;

// The height counts from the bottom of the screen up to the top of the safe area, so it includes
// the strip below that area.
DragSheet::Options sheetOptions() {
    return {.size = {stage().getVisibleSize().width, stage().getSafeArea().maxY()},
            .gripHeight = 0,
            .dimsScreen = false,
            .blocksWhileClosing = true};
}

} // namespace

PrivacyLayer::PrivacyLayer() : _sheet(add<DragSheet>(sheetOptions())) {
    addPolicy();
    addButtons();
    _sheet->show();
    ILayer::setAsTopLayer(true);
}

void PrivacyLayer::addPolicy() {
    constexpr float RoomBelow = 200;
    constexpr float RoomAbove = 160;
    constexpr float TitleSize = 32;
    constexpr float TitleRoom = 80;

    const Size sheet = _sheet->panel().getContentSize();
    const float width = (1 - 2 * MarginShare) * sheet.width;
    auto* view = _sheet->panel().add<ScrollView>(Size{width, sheet.height - RoomBelow - RoomAbove});
    view->setPosition({MarginShare * sheet.width, stage().getSafeArea().minY() + RoomBelow});

    Label* policy =
        style::addText(*view, StringMgr::getInstance()->getText("Text_privacy_content"), 26, style::Brown, {});
    // The width has to be fixed before `getTextSize` is read below, since the wrapping decides how
    // tall the text is.
    policy->setArea({width, 0});
    policy->setAlignment(HAlign::Left, VAlign::Top);
    policy->setLineHeight(42);
    policy->setAnchor(anchor::TopLeft);

    view->setInnerSize({width, TitleRoom + policy->getTextSize().height});
    // Title and text both hang from the top of the inner area. With a text 2000 high and an inner
    // height of 2080, the title's top is at 2080 and the text starts at 2000.
    const float top = view->getInnerSize().height;
    policy->setPositionY(top - TitleRoom);
    style::addText(*view, Title, TitleSize, style::Brown, {width / 2, top})->setAnchor(anchor::Top);
}

void PrivacyLayer::addButtons() {
    constexpr Size ButtonSize{230, 80};
    constexpr float ButtonY = 100;
    constexpr float LinkY = 180;

    Node& panel = _sheet->panel();
    const float width = panel.getContentSize().width;
    // Leaves three equal gaps: on a panel 750 wide each is about 96.7, which puts the centres at
    // about 211.7 and 538.3.
    const float left = (width - 2 * ButtonSize.width) / 3 + ButtonSize.width / 2;
    const auto addButton = [&](const std::string& title, float x, void (PrivacyLayer::*answer)()) {
        Button* button = ModernUIBase::createModernButton(title, ButtonSize);
        button->setPosition({x, ButtonY});
        button->setClickCallback([this, answer](Node*) { (this->*answer)(); });
        panel.addChild(button);
        return button;
    };
    _agreeButton = addButton("同意", left, &PrivacyLayer::agree);
    _refuseButton = addButton("拒绝", width - left, &PrivacyLayer::refuse);

    // The link is left out when the build names no address. The callback keeps its own copy of the
    // string, as the local one is gone by the time of a tap.
    if (const std::string url = BuildSettings::current().adPrivacyLink; !url.empty()) {
        Button* link = style::addLink(panel, "广告平台隐私政策", 22, {MarginShare * width, LinkY});
        link->setAnchor(anchor::Left);
        link->setClickCallback([url](Node*) { PlatformSupport::openURL(url); });
    }
}

void PrivacyLayer::setCallbackInterface(NodeCallback ok, NodeCallback cancel) {
    _okCallback = std::move(ok);
    _cancelCallback = std::move(cancel);
}

// The button is hidden, not removed, because `refuse` still uses it: the back key goes on counting
// as a refusal.
void PrivacyLayer::hideCancelButton() {
    _refuseButton->setVisible(false);
    _agreeButton->setPositionX(getContentSize().width / 2);
}

void PrivacyLayer::agree() {
    playClickSound();
    _sheet->close([this] { removeFromParent(); });
    // Must come before the callback, in which the root starts the ads that wait for this consent.
    PlatformSupport::getInstance()->agreePrivacy();
    notify(_okCallback, this);
}

void PrivacyLayer::refuse() {
    playClickSound();
    // Stops a second tap, but the back key does not look at this state, so the owner's callback
    // must bear being called again.
    _refuseButton->setEnabled(false);
    notify(_cancelCallback, this);
}

// The key is taken in either case, so it does not act on what lies under the page.
void PrivacyLayer::onBack(bool& handled) {
    handled = true;
    // Once consent is given, the key is no refusal.
    if (!_sheet->isClosing())
        refuse();
}

} // namespace tilvaro
