/*
 * Offers the built looks of the modern family as pictures, and adds a button of its own for the
 * classic look. Choosing a modern look only stores it in ThemeMgr, while the classic choice
 * changes the theme, reloads the scene and swaps the app icon.
 */
#include "ModernUI/Pages/AppearanceSelectLayer.h"

#include "Core/Looks/ThemeMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Button.h"
#include "ModernUI/Widgets/Style.h"
#include "SudokuUI/Kits/LookKits.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

struct LookChoice {
    Look look;
    const char* picture;
};

/// The looks of the modern family that are built, from left to right.
constexpr std::array Looks{
    LookChoice{Look::Modern, "theme-image-2.webp"},
    LookChoice{Look::Paper, "theme-image-4.webp"},
};

// The classic look lies below them, under its old name.
constexpr float PictureMargin = 25;
// Measured from the page's top to the top of the picture, not of the caption.
constexpr float ClassicDepth = 770;
constexpr float CaptionSize = 48;
constexpr float CaptionHeight = 64;
constexpr float CaptionGap = 8;

} // namespace

AppearanceSelectLayer::AppearanceSelectLayer(Size size)
    : PictureChoicePage(size, StringMgr::getInstance()->getTextOfAppearance(), choices()) {
    if (kits::isBuilt(Look::Classic))
        addClassicChoice();
}

// Static because it runs as an argument of the base constructor, when no member of the page exists
// yet.
AppearanceSelectLayer::Choices AppearanceSelectLayer::choices() {
    Choices choices;
    for (const auto& [look, picture] : Looks)
        if (kits::isBuilt(look))
            choices.push_back({.text = {},
                               .picture = picture,
                               .current = look == ThemeMgr::getInstance()->getLook(),
                               .choose = [look](Node*) { ThemeMgr::getInstance()->setLook(look); }});
    return choices;
}

void AppearanceSelectLayer::addClassicChoice() {
    const Size size = getContentSize();
    // Half the page less a margin on both sides: a page 750 wide gives 375 - 50 = 325.
    const float width = size.width / 2 - 2 * PictureMargin;

    // The whole of it takes the tap: the caption and the picture below it.
    auto* choice = add<Button>();
    // The button keeps its size under the finger; the fading caption shows the press instead.
    choice->setPressZoom(0);
    choice->setName("Button_classic");
    auto* picture = choice->add<Sprite>("theme-image-1.webp");
    // Scaled by width alone, so the height follows the picture's proportions.
    picture->setScale(width / picture->getContentSize().width);
    const float pictureHeight = picture->getContentSize().height * picture->getScale();
    const Size area{width, CaptionHeight + CaptionGap + pictureHeight};
    choice->setContentSize(area);
    // Places the centre so that caption and gap end at ClassicDepth. On a page 1334 high the
    // button's top is at 636, and the picture's, 72 lower, at 564.
    choice->setPosition({size.width / 4, size.height - ClassicDepth + CaptionHeight + CaptionGap - area.height / 2});
    picture->setPosition({width / 2, pictureHeight / 2});

    // The same in every language.
    Label* caption = style::addText(*choice, "Outdated", CaptionSize, style::Brown,
                                    {width / 2, pictureHeight + CaptionGap + CaptionHeight / 2});
    caption->setArea({width, CaptionHeight});
    caption->setAlignment(HAlign::Left);
    fadeWhilePressed(*choice, *caption);
    // The scene is replaced in the next frame, when the tap is over.
    choice->setClickCallback([this](Node*) { scheduleOnce("classic", 0, [] { switchToClassic(); }); });
}

void AppearanceSelectLayer::switchToClassic() {
    // Theme and reopen flag are set before loadScene(), so that the new scene can find them.
    // Nothing here uses the page that is being replaced.
    ThemeMgr::getInstance()->setCurTheme(AppTheme::Classic);
    SettingMgr::getInstance()->_bReopenAppearancePage = true;
    ThemeMgr::getInstance()->loadScene();
    PlatformSupport::setAppIconSet("AppIconClassic");
}

} // namespace tilvaro
