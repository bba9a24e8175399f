/*
 * Makes the buttons of the modern look. The text buttons share one helper that stretches a picture
 * to the wanted size, then differ in font, colour and answer to a press; the icon buttons share
 * another that adds the icon and its fading. Callers get a button without a click callback and
 * have to add it to a parent.
 */
#include "Core/ConfigStringMgr.h"
#include "Engine/Widgets/Button.h"
#include "ModernUI/Widgets/ModernUIBase.h"
#include "ModernUI/Widgets/Style.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

Button* makeTextButton(const std::string& picture, const std::string& title, Size size) {
    auto* button = make<Button>(picture);
    // Cuts the picture into nine parts, so that its corners keep their shape when the size below
    // stretches it.
    button->setNineSlice();
    button->setContentSize(size);
    button->title().setText(title);
    return button;
}

// The lift depends on the font size, so pass the size here rather than change it on the button
// later, or the title keeps the old offset.
void useHeadingFont(Button& button, float fontSize, Color color) {
    button.title().setFontName(ConfigStringMgr::getDefaultFontName());
    button.title().setFontSize(fontSize);
    button.title().setTextColor(color);
    button.setTitleOffset({0, style::headingLift(fontSize)});
}

Sprite* addIcon(Button& button, const std::string& picture, Vec2 position) {
    auto* icon = button.add<Sprite>(picture);
    icon->setPosition(position);
    // The button is named after its icon's picture, so two buttons with the same icon share a
    // name.
    button.setName(picture);
    button.setPressZoom(0);
    fadeWhilePressed(button, *icon);
    return icon;
}

} // namespace

Button* ModernUIBase::createModernButton(const std::string& title, Size size) {
    Button* button = makeTextButton("btn-base-3.png", title, size);
    button->title().setFontSize(34);
    button->title().setTextColor(colors::White);
    style::addShadow(button->title());
    button->setPressZoom(0);
    button->picture().setColor(style::Brown);
    tintWhilePressed(*button, button->picture(), {67, 38, 3});
    return button;
}

// Sets no font size, colour or press effect, so the button keeps the defaults of Button.
Button* ModernUIBase::createModernButton2(const std::string& title, Size size) {
    return makeTextButton("main-btn-base.png", title, size);
}

Button* ModernUIBase::createModernButton3(const std::string& title, Size size) {
    Button* button = makeTextButton("btn-base.png", title, size);
    useHeadingFont(*button, 40, style::Cream);
    return button;
}

Button* ModernUIBase::createModernButton4(const std::string& title, Size size) {
    Button* button = makeTextButton("btn-base-4.png", title, size);
    useHeadingFont(*button, 28, style::Ink);
    button->setPressZoom(0);
    // Tints the button node itself, where createModernButton tints just the picture.
    tintWhilePressed(*button, *button, {64, 64, 64});
    return button;
}

Button* ModernUIBase::createToolButton(const std::string& caption, const std::string& icon) {
    // Wider than its tile, so that a caption has room.
    constexpr Size ButtonSize{ToolButtonWidth, 144};
    constexpr Size CaptionArea{ButtonSize.width, 40};

    auto* button = make<Button>();
    button->setContentSize(ButtonSize);

    auto* tile = button->add<Sprite>("btn-base-6.png");
    // Hangs the tile from the button's top edge. A tile 100 high would be centred at 94 and leave
    // 44 below it, enough for the caption area of 40.
    tile->setPosition({ButtonSize.width / 2, ButtonSize.height - tile->getContentSize().height / 2});
    tile->setColor(style::Wood);
    // Added after the tile and at the same place, so the icon is drawn on top of it.
    addIcon(*button, icon, tile->getPosition())->setColor(style::Cream);

    Label* label = style::addText(*button, caption, 28, style::Brown, CaptionArea.center());
    label->fitInto(CaptionArea);
    return button;
}

Button* ModernUIBase::createTopButton(const std::string& icon) {
    auto* button = make<Button>("btn-base-5.png");
    addIcon(*button, icon, button->getContentSize().center() + Vec2{0, 1});
    return button;
}

} // namespace tilvaro
