/*
 * Applies the shared lettering, shadow and availability to labels and buttons.
 */
#include "ModernUI/Widgets/Style.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Engine/Widgets/Button.h"
#include "Toolkit/Feedback.h"

namespace tilvaro::style {

using namespace engine;

Button* addLink(Node& parent, const std::string& text, float fontSize, Vec2 position) {
    auto* link = parent.add<Button>();
    // The text is added at the origin and centred later, because the link takes its size from the
    // finished label.
    Label* label = addText(*link, text, fontSize, ColorMgrModern::Input, {});
    link->setContentSize(label->getTextSize());
    link->setPosition(position);
    label->setPosition(link->getBounds().center());
    fadeWhilePressed(*link, *label);
    return link;
}

void addShadow(Label& label) {
    label.setShadow({0, 0, 0, 32}, {0, -3});
}

void setAvailable(Button& button, bool available) {
    // A fifth of full opacity, which is 255.
    constexpr int Faint = 51;
    button.setTouchEnabled(available);
    button.setOpacity(available ? 255 : Faint);
}

void setPageButtonTitle(Button& button, const std::string& text, float fontSize) {
    constexpr float JapaneseLift = 3;

    Label& title = button.title();
    title.setFontName(ConfigStringMgr::getDefaultFontName());
    title.setFontSize(fontSize);
    title.setText(text);
    addShadow(title);
    // Other languages leave the button's title offset as it was, so a button lettered again after
    // a language change keeps the lift.
    if (PlatformSupport::getAppLanguage() == Language::Japanese)
        button.setTitleOffset({0, JapaneseLift});
}

} // namespace tilvaro::style
