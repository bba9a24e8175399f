/*
 * Offers the two keyboard types as pictures; the current one is marked from the settings, and a
 * choice is written straight back to them.
 */
#include "ModernUI/Pages/KeyboardSelectLayer.h"

#include "Core/Settings/SettingMgr.h"
#include "Core/Texts/StringMgr.h"

namespace tilvaro {

using namespace engine;

KeyboardSelectLayer::KeyboardSelectLayer(Size size)
    : PictureChoicePage(
          size, StringMgr::getInstance()->getTextOfKeyboardSetting(),
          Choices{
              choice(KeyboardType::Single, StringMgr::getInstance()->getTextOfSingleKey(), "keyboard-image-1.webp"),
              choice(KeyboardType::Double, StringMgr::getInstance()->getTextOfDoubleKey(), "keyboard-image-2.webp"),
          }) {}

// Static, because the constructor calls it for the base class's arguments, before this object is
// built. The mark is worked out once, when the page is made.
KeyboardSelectLayer::Choice KeyboardSelectLayer::choice(KeyboardType type, const std::string& text,
                                                        const std::string& picture) {
    return {.text = text,
            .picture = picture,
            .current = type == SettingMgr::getInstance()->getKeyboardType(),
            .choose = [type](Node*) { SettingMgr::getInstance()->setKeyboardType(type); }};
}

} // namespace tilvaro
