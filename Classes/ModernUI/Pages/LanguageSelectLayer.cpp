/*
 * Lists the languages by name, with the option to follow the device on top, and marks the row
 * whose key is stored in the settings. A tap stores the row's key, and the scene is loaded again
 * only if the language in use changes by it.
 */
#include "ModernUI/Pages/LanguageSelectLayer.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Platform/Device.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Texts/StringMgr.h"
#include "ModernUI/Widgets/OptionModern.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float TopMargin = 45;

struct Row {
    std::string text;
    std::string keyName;
};

/// Following the device comes first, then the device's language, then the others.
std::vector<Row> languageRows() {
    const Language device = Device::current().getLanguage();
    std::vector<Language> languages = ConfigStringMgr::getLanguageList();
    // Moves the device's language to the front and keeps the order of the rest: A, B, C with
    // device C becomes C, A, B. If it is not in the list, nothing moves.
    std::ranges::stable_partition(languages, [device](Language language) { return language == device; });

    std::vector<Row> rows{{StringMgr::getInstance()->getTextOfDefault(), std::string(ConfigStringMgr::SystemLanguage)}};
    for (const Language language : languages)
        rows.push_back({ConfigStringMgr::getLanguageName(language), ConfigStringMgr::getLanguageKeyName(language)});
    return rows;
}

void chooseLanguage(const std::string& keyName) {
    SettingMgr& settings = *SettingMgr::getInstance();
    const Language shown = settings.getUserLanguage();
    settings.setCurrentLanguage(keyName);
    // Going from the default to the same language by name stores a new key but changes no text, so
    // no reload is needed.
    if (settings.getUserLanguage() == shown)
        return;
    // Set before the reload, so that the new scene can find it.
    settings._bReopenLanguagePage = true;
    ThemeMgr::getInstance()->loadScene();
}

} // namespace

LanguageSelectLayer::LanguageSelectLayer(Size size) : TitledPage(size, StringMgr::getInstance()->getTextOfLanguage()) {
    auto* list = add<OptionModern>(size - Size{0, TopMargin});
    for (const Row& row : languageRows()) {
        // The key is copied, as the rows are gone once the constructor ends.
        const int index = list->addMenuOption(row.text, [keyName = row.keyName](Node*) { chooseLanguage(keyName); });
        if (row.keyName == SettingMgr::getInstance()->getCurrentLanguage())
            list->selectOption(index);
    }
}

} // namespace tilvaro
