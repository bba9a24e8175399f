/*
 * Assembles the card from its background sprite, two centred texts and two buttons, all blank
 * until a caller fills them through the accessors. The picture's own width sets the layout: the
 * constructor and addButtons both measure from it, so the sprite must exist first.
 */
#include "ModernUI/Widgets/DialogPanel.h"

#include "Engine/Widgets/Button.h"
#include "ModernUI/Widgets/ModernUIBase.h"
#include "ModernUI/Widgets/Style.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

DialogPanel::DialogPanel(float contentWidth) : Sprite("dialog-background.png") {
    constexpr float Margin = 28;
    const Size contentArea{contentWidth, 112};
    const float width = Sprite::getContentSize().width;

    Sprite::setColor({244, 245, 243});
    addButtons();
    _title = style::addText(*this, {}, 34, style::Ink, {width / 2, 256});
    _title->setShrinkToFit({width - 2 * Margin, 0});
    _content = style::addText(*this, {}, 28, style::Ink, {width / 2, 180});
    _content->setArea(contentArea);
    _content->setShrinkToFit(contentArea);
}

void DialogPanel::addButtons() {
    constexpr Size ButtonSize{230, 80};
    constexpr Vec2 LeftButton{143, 80};

    _mainButton = ModernUIBase::createModernButton({}, ButtonSize);
    // Mirrors the other button: its x lies 143 from the right edge, as the other's lies 143 from
    // the left.
    _mainButton->setPosition({Sprite::getContentSize().width - LeftButton.x, LeftButton.y});
    addChild(_mainButton);

    _otherButton = ModernUIBase::createModernButton({}, ButtonSize);
    _otherButton->setPosition(LeftButton);
    _otherButton->title().setTextColor(style::Ink);
    addChild(_otherButton);

    Node& picture = _otherButton->picture();
    // The capture binds to the button's own picture node, so the lambda may still run after
    // addButtons has returned.
    const auto shade = [&picture](bool pressed) { picture.setOpacity(pressed ? 50 : 25); };
    picture.setColor(colors::Black);
    shade(false);
    setPressFeedback(*_otherButton, shade);
}

} // namespace tilvaro
