/*
 * Builds the classic about page: a text, a back button and, if the build has a contact address, a
 * line that copies it when pressed. `init` sets up the page and its touch handling, while `initUI`
 * places the parts by fractions of `_size`, which must be set by then.
 */
#include "ClassicUI/Pages/AboutLayer.h"

#include "ClassicUI/Pages/PageParts.h"
#include "ClassicUI/Widgets/ClassicStyle.h"
#include "ClassicUI/Widgets/TipsLayer.h"
#include "Core/Feedback/SoundMgr.h"
#include "Core/Feedback/VibrateMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Settings/BuildSettings.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Button.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float AddressHeight = 150;
// A ratio for `TipsLayer`, not a length like `AddressHeight`.
constexpr float TipHeight = 0.55F;

} // namespace

// A failed `initPage` ends this at once, with touch and vibration left as they were.
bool AboutLayer::init(Size size) {
    if (!initPage(size, TOP_BAR_MODE::About, StringMgr::getInstance()->getTextOfAbout()))
        return false;
    enableTouch(true, true);
    enableVibrate(false);
    return true;
}

void AboutLayer::initUI() {
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    const StringMgr& texts = *StringMgr::getInstance();

    Label* about = classic::addLabel(*this, texts.getTextOfAboutContent(),
                                     static_cast<float>(ThemeMgr::getFontSizeOfMenuItemTitle()),
                                     theme.getColorOfCommonText(), {_size.width / 2, 0.75F * _size.height});
    about->setArea({0.9F * _size.width, 0.5F * _size.height});

    // The x value is a left edge that centres the button: a button 120 wide on a page of 400
    // starts at 140 and leaves 140 on each side.
    addBackButton(*this, {(_size.width - classic::PageButtonSize.width) / 2, 0.4F * _size.height});

    // A build without an address has nothing to copy.
    const std::string& address = BuildSettings::current().contactEmail;
    if (address.empty())
        return;
    auto* line = add<Button>();
    line->setContentSize({_size.width, AddressHeight});
    line->setPosition({_size.width / 2, 0.55F * _size.height});
    line->setPressZoom(0);
    line->title().setText("Email: " + address);
    line->title().setFontSize(static_cast<float>(ThemeMgr::getFontSizeOfMenuItemTitle()));
    line->title().setTextColor(classic::accentColor());
    // The address is captured by copy, so the callback does not depend on the settings it was read
    // from.
    line->setClickCallback([this, address](Node*) { copyAddress(address); });
}

// Sound and vibration come before the copy, so the press is answered even if copying fails; the
// tip then tells which it was.
void AboutLayer::copyAddress(const std::string& address) {
    SoundMgr::getInstance()->playDefaultEffect();
    VibrateMgr::getInstance()->vibratePhone(1);
    // The confirmation is the same in every language.
    const bool copied = PlatformSupport::copyToClipboard(address);
    TipsLayer::show(*this, copied ? "Copied to clipboard." : StringMgr::getInstance()->getTextOfTipUnknowError(),
                    TipHeight);
}

} // namespace tilvaro
