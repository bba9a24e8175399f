/*
 * Puts the about text on a titled page and the contacts below it as links that copy themselves
 * when tapped. The build settings supply the contacts, and two of them appear only for Chinese.
 */
#include "ModernUI/Pages/AboutLayerModern.h"

#include "Core/Platform/PlatformSupport.h"
#include "Core/Settings/BuildSettings.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Widgets/Button.h"
#include "ModernUI/Widgets/ModernUIBase.h"
#include "ModernUI/Widgets/Style.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float TextSize = 30;
constexpr float ContactPitch = 50;

void copyContact(const std::string& contact, Node& page) {
    playClickSound();
    ModernUIBase::showClipboardTips(PlatformSupport::copyToClipboard(contact), &page);
}

} // namespace

AboutLayerModern::AboutLayerModern(Size size) : TitledPage(size, StringMgr::getInstance()->getTextOfAbout()) {
    style::addText(*this, StringMgr::getInstance()->getTextOfAboutContent(), TextSize, style::Brown,
                   size.at({0.5, 0.65}))
        ->setArea({0.9 * size.width, 0.5 * size.height});

    const BuildSettings& build = BuildSettings::current();
    addContact("Email: ", build.contactEmail);
    if (PlatformSupport::isChinese()) {
        addContact("微信: ", build.contactWeChat);
        addContact("QQ: ", build.contactQQ);
    }
}

void AboutLayerModern::addContact(const std::string& prefix, const std::string& contact) {
    if (contact.empty())
        return;
    // The counter grows only for lines that are really added, so an empty contact leaves no gap.
    // The first line sits at 30% of the height, the next 50 lower.
    const Vec2 position = getContentSize().at({0.5, 0.3}) - Vec2{0, ContactPitch} * static_cast<float>(_contactCount++);
    Button* line = style::addLink(*this, prefix + contact, TextSize, position);
    // Holds its own copy of the contact, without the prefix, so only the bare contact reaches the
    // clipboard.
    line->setClickCallback([this, contact](Node*) { copyContact(contact, *this); });
}

} // namespace tilvaro
