#include "Core/Settings/SettingMgr.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ColorMgr.h"
#include "Engine/Base/Log.h"

#include <algorithm>
#include <functional>

namespace tilvaro {
namespace {

int validColorIndex(int index) {
    return index >= 0 && index < ColorMgr::Count ? index : 0;
}

} // namespace

SettingMgr::SettingMgr()
    : _fixedMenuItem(ConfigStringMgr::getKeyNameOfFixedMenuItem()),
      _showMoreInfo(ConfigStringMgr::getKeyNameOfShowMoreSudokuInfo()),
      _keyboardType(ConfigStringMgr::getKeyNameOfKeyboardType()),
      _theme(ConfigStringMgr::getKeyNameOfThemeType()),
      _themeMode(ConfigStringMgr::getKeyNameOfThemeMode()),
      _colorIndex(ConfigStringMgr::getKeyNameOfDefaultColorIndex()),
      _menuRandomColor(ConfigStringMgr::getKeyNameOfMenuRandomColor()),
      _showNumberCount(ConfigStringMgr::getKeyNameOfShowNumberCount()),
      _highlightArea(ConfigStringMgr::getKeyNameOfHighlightArea()),
      _highlightNotes(ConfigStringMgr::getKeyNameOfHighlightNotes()),
      _highlightSameNumbers(ConfigStringMgr::getKeyNameOfHighlightSameNumbers()),
      _autoRemoveCandidates(ConfigStringMgr::getKeyNameOfAutoRemoveCandidates()),
      _language(ConfigStringMgr::getKeyNameOfLanguageSetting()),
      _gestureToBack(ConfigStringMgr::getKeyNameOfGestureToBack()),
      _padTheme(ConfigStringMgr::getKeyNameOfSudokuPadTheme()) {
    refuseWhatNoSetterStores();
}

void SettingMgr::refuseWhatNoSetterStores() {
    // Each setting set again to what it reads as, in the order of `all`.
    const std::array<std::function<void()>, 15> setAsRead{
        [this] { setMenuItemFixed(isMenuItemFixed()); },
        [this] { setShowMoreSudokuInfo(isShowMoreSudokuInfo()); },
        [this] { setKeyboardType(getKeyboardType()); },
        [this] { setCurTheme(getCurTheme()); },
        [this] { setCurThemeMode(getCurThemeMode()); },
        [this] { setDefaultColorIndex(getDefaultColorIndex()); },
        [this] { setMenuRandomColor(isMenuRandomColor()); },
        [this] { setShowNumberCount(isShowNumberCount()); },
        [this] { setHighlightArea(isHighlightArea()); },
        [this] { setHighlightNotes(isHighlightNotes()); },
        [this] { setHighlightSameNumbers(isHighlightSameNumbers()); },
        [this] { setAutoRemoveCandidates(isAutoRemoveCandidates()); },
        [this] {
            const bool followsDevice = getCurrentLanguage() == ConfigStringMgr::SystemLanguage;
            setCurrentLanguage(followsDevice ? std::string(ConfigStringMgr::SystemLanguage)
                                             : ConfigStringMgr::getLanguageKeyName(getUserLanguage()));
        },
        [this] { setGestureToBackEnable(isGestureToBackEnable()); },
        [this] { setSudokuPadTheme(getSudokuPadTheme()); },
    };
    const std::array<ConfigData*, 15> settings = all();
    for (std::size_t index = 0; index < settings.size(); ++index) {
        ConfigData& setting = *settings[index];
        const std::string stored = setting.getCurData();
        if (stored.empty())
            continue;
        setAsRead[index]();
        // The next save stores it in the form that it is read in.
        if (setting.getCurData() != stored)
            engine::logError("Refused the setting ", setting.getKeyName(), ": it takes no such value, and reads as \"",
                             setting.getCurData(), "\"");
    }
}

std::array<ConfigData*, 15> SettingMgr::all() {
    return {&_fixedMenuItem,        &_showMoreInfo,         &_keyboardType,    &_theme,         &_themeMode,
            &_colorIndex,           &_menuRandomColor,      &_showNumberCount, &_highlightArea, &_highlightNotes,
            &_highlightSameNumbers, &_autoRemoveCandidates, &_language,        &_gestureToBack, &_padTheme};
}

KeyboardType SettingMgr::getKeyboardType() const {
    return _keyboardType.getCurData().empty() ? KeyboardType::Double : value2KeyboardType(_keyboardType.getInt());
}

AppTheme SettingMgr::getCurTheme() const {
    return _theme.getCurData().empty() ? AppTheme::Modern : value2Theme(_theme.getInt());
}

SudokuPadTheme SettingMgr::getSudokuPadTheme() const {
    return _padTheme.getBool(false) ? SudokuPadTheme::Paper : SudokuPadTheme::Modern;
}

void SettingMgr::setSudokuPadTheme(SudokuPadTheme theme) {
    if (theme == SudokuPadTheme::Modern || theme == SudokuPadTheme::Paper) {
        _padTheme.setInt(static_cast<int>(theme));
    }
}

int SettingMgr::getDefaultColorIndex() const {
    return validColorIndex(_colorIndex.getInt());
}

void SettingMgr::setDefaultColorIndex(int index) {
    _colorIndex.setInt(validColorIndex(index));
}

std::string SettingMgr::getCurrentLanguage() const {
    return _language.getCurData().empty() ? std::string(ConfigStringMgr::SystemLanguage) : _language.getCurData();
}

Language SettingMgr::getUserLanguage() const {
    return ConfigStringMgr::getLanguageTypeByKeyName(getCurrentLanguage());
}

ConfigData* SettingMgr::getConfigData(std::string_view key) {
    const auto settings = all();
    const auto* found = std::ranges::find(settings, key, &ConfigData::getKeyName);
    return found == settings.end() ? nullptr : *found;
}

bool SettingMgr::saveDataToDisk() {
    bool allSaved = true;
    for (ConfigData* setting : all()) {
        allSaved &= setting->saveData();
    }
    return allSaved;
}

KeyboardType SettingMgr::value2KeyboardType(int value) {
    return value == 1 ? KeyboardType::Double : KeyboardType::Single;
}

AppTheme SettingMgr::value2Theme(int value) {
    // 1 and 2 are the numbers of retired looks.
    const bool named = value == 1 || value == 2 || AppTheme{value} == AppTheme::Modern;
    return named ? AppTheme{value} : AppTheme::Classic;
}

} // namespace tilvaro
