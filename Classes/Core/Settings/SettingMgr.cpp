#include "Core/Settings/SettingMgr.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ColorMgr.h"
#include "Engine/Base/Log.h"

#include <algorithm>

namespace tilvaro {
namespace {

using S = SettingMgr;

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

/// Each setting: what a first launch leaves it at, which is also what a value that no choice stores reads as, and how
/// to set it again to what it reads as, in the form that its setter stores.
struct SettingMgr::Rule {
    ConfigData SettingMgr::*setting;
    std::string_view firstLaunch;
    /// A first launch stores it, rather than leaving it unstored.
    bool storedAtFirstLaunch;
    void (*setAsRead)(SettingMgr&);
    /// Numbers that no choice stores any longer but that older data holds, which read as their setter's form of them
    /// and are no junk.
    std::array<std::string_view, 2> olderForms{};
};

const std::array<SettingMgr::Rule, SettingMgr::Count> SettingMgr::Rules{{
    {&SettingMgr::_fixedMenuItem, "1", false, [](S& s) { s.setMenuItemFixed(s.isMenuItemFixed()); }},
    {&SettingMgr::_showMoreInfo, "1", false, [](S& s) { s.setShowMoreSudokuInfo(s.isShowMoreSudokuInfo()); }},
    {&SettingMgr::_keyboardType, "1", true, [](S& s) { s.setKeyboardType(s.getKeyboardType()); }},
    // The numbers 3 and 4 are those of looks that have become the classic one.
    {&SettingMgr::_theme, "5", true, [](S& s) { s.setCurTheme(s.getCurTheme()); }, {"3", "4"}},
    {&SettingMgr::_themeMode, "0", false, [](S& s) { s.setCurThemeMode(s.getCurThemeMode()); }},
    {&SettingMgr::_colorIndex, "0", false, [](S& s) { s.setDefaultColorIndex(s.getDefaultColorIndex()); }},
    {&SettingMgr::_menuRandomColor, "0", false, [](S& s) { s.setMenuRandomColor(s.isMenuRandomColor()); }},
    {&SettingMgr::_showNumberCount, "1", false, [](S& s) { s.setShowNumberCount(s.isShowNumberCount()); }},
    {&SettingMgr::_highlightArea, "1", false, [](S& s) { s.setHighlightArea(s.isHighlightArea()); }},
    // Unlike the others, a first launch changes what the missing value reads as.
    {&SettingMgr::_highlightNotes, "0", true, [](S& s) { s.setHighlightNotes(s.isHighlightNotes()); }},
    {&SettingMgr::_highlightSameNumbers, "1", false,
     [](S& s) { s.setHighlightSameNumbers(s.isHighlightSameNumbers()); }},
    {&SettingMgr::_autoRemoveCandidates, "0", false,
     [](S& s) { s.setAutoRemoveCandidates(s.isAutoRemoveCandidates()); }},
    {&SettingMgr::_language, ConfigStringMgr::SystemLanguage, false,
     [](S& s) {
         const bool followsDevice = s.getCurrentLanguage() == ConfigStringMgr::SystemLanguage;
         s.setCurrentLanguage(followsDevice ? std::string(ConfigStringMgr::SystemLanguage)
                                            : ConfigStringMgr::getLanguageKeyName(s.getUserLanguage()));
     }},
    {&SettingMgr::_gestureToBack, "0", false, [](S& s) { s.setGestureToBackEnable(s.isGestureToBackEnable()); }},
    {&SettingMgr::_padTheme, "0", false, [](S& s) { s.setSudokuPadTheme(s.getSudokuPadTheme()); }},
}};

void SettingMgr::refuseWhatNoSetterStores() {
    for (const Rule& rule : Rules) {
        ConfigData& setting = this->*rule.setting;
        const std::string stored = setting.getCurData();
        if (stored.empty())
            continue;
        rule.setAsRead(*this);
        // Junk reads as what a fresh start would have, not as whatever the setter makes of it; the next save stores
        // that.
        if (setting.getCurData() != stored && std::ranges::find(rule.olderForms, stored) == rule.olderForms.end())
            setting.refuse(std::string(rule.firstLaunch));
    }
}

void SettingMgr::applyFirstLaunchSettings() {
    for (const Rule& rule : Rules)
        if (rule.storedAtFirstLaunch)
            (this->*rule.setting).setData(rule.firstLaunch);
}

std::array<ConfigData*, SettingMgr::Count> SettingMgr::all() {
    std::array<ConfigData*, Count> settings{};
    std::ranges::transform(Rules, settings.begin(), [this](const Rule& rule) { return &(this->*rule.setting); });
    return settings;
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
