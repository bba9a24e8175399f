#pragma once

#include "Core/Names.h"
#include "Core/Settings/ConfigData.h"
#include "Core/Singleton.h"

#include <array>

namespace tilvaro {

/// The player's settings. They change in memory and reach the database in `saveDataToDisk`.
class SettingMgr : public Singleton<SettingMgr> {
public:
    bool isMenuItemFixed() const { return _fixedMenuItem.getBool(true); }
    void setMenuItemFixed(bool on) { _fixedMenuItem.setBool(on); }

    bool isShowMoreSudokuInfo() const { return _showMoreInfo.getBool(true); }
    void setShowMoreSudokuInfo(bool on) { _showMoreInfo.setBool(on); }

    bool isMenuRandomColor() const { return _menuRandomColor.getBool(false); }
    void setMenuRandomColor(bool on) { _menuRandomColor.setBool(on); }

    bool isShowNumberCount() const { return _showNumberCount.getBool(true); }
    void setShowNumberCount(bool on) { _showNumberCount.setBool(on); }

    bool isHighlightArea() const { return _highlightArea.getBool(true); }
    void setHighlightArea(bool on) { _highlightArea.setBool(on); }

    bool isHighlightNotes() const { return _highlightNotes.getBool(true); }
    void setHighlightNotes(bool on) { _highlightNotes.setBool(on); }

    bool isHighlightSameNumbers() const { return _highlightSameNumbers.getBool(true); }
    void setHighlightSameNumbers(bool on) { _highlightSameNumbers.setBool(on); }

    bool isAutoRemoveCandidates() const { return _autoRemoveCandidates.getBool(false); }
    void setAutoRemoveCandidates(bool on) { _autoRemoveCandidates.setBool(on); }

    bool isGestureToBackEnable() const { return _gestureToBack.getBool(false); }
    void setGestureToBackEnable(bool on) { _gestureToBack.setBool(on); }

    KeyboardType getKeyboardType() const;
    void setKeyboardType(KeyboardType type) { _keyboardType.setInt(keyboardType2Value(type)); }

    /// An old file may name a look that is no more; see `ThemeMgr::ensureThemeAmong`.
    AppTheme getCurTheme() const;
    void setCurTheme(AppTheme theme) { _theme.setInt(theme2Value(theme)); }

    ThemeMode getCurThemeMode() const { return value2ThemeMode(_themeMode.getInt()); }
    void setCurThemeMode(ThemeMode mode) { _themeMode.setInt(themeMode2Value(mode)); }

    SudokuPadTheme getSudokuPadTheme() const;
    void setSudokuPadTheme(SudokuPadTheme theme);

    /// Which of `ColorMgr`'s accent colours the classic look uses.
    int getDefaultColorIndex() const;
    void setDefaultColorIndex(int index);

    /// A language's key name, or "system" to follow the device.
    std::string getCurrentLanguage() const;
    void setCurrentLanguage(std::string_view keyName) { _language.setData(keyName); }

    /// The language in force.
    Language getUserLanguage() const;

    /// Null when no setting has that key.
    ConfigData* getConfigData(std::string_view key);

    /// Writes the settings that changed; those that fail are tried again next time.
    bool saveDataToDisk();

    /// Sets, in memory, what a first launch stores: the modern look, two key panels and no highlighting of notes.
    void applyFirstLaunchSettings();

    // Between the enumerations and the numbers that are stored.
    static KeyboardType value2KeyboardType(int value);
    static int keyboardType2Value(KeyboardType type) { return type == KeyboardType::Double ? 1 : 0; }
    static AppTheme value2Theme(int value);
    static int theme2Value(AppTheme theme) { return static_cast<int>(value2Theme(static_cast<int>(theme))); }
    static ThemeMode value2ThemeMode(int value) { return value == 0 ? ThemeMode::Dark : ThemeMode::Light; }
    static int themeMode2Value(ThemeMode mode) { return mode == ThemeMode::Light ? 1 : 0; }

    // A page that reloads the scene sets its flag; the next root layer clears it and opens the page again. Not stored.
    bool _bReopenAppearancePage = false;
    bool _bReopenLanguagePage = false;

private:
    friend Singleton;
    SettingMgr();

    struct Rule;
    static constexpr std::size_t Count = 15;
    static const std::array<Rule, Count> Rules;

    std::array<ConfigData*, Count> all();
    /// Names each stored value that no setter would have stored, and reads it as what a first launch leaves instead.
    void refuseWhatNoSetterStores();

    ConfigData _fixedMenuItem;
    ConfigData _showMoreInfo;
    ConfigData _keyboardType;
    ConfigData _theme;
    ConfigData _themeMode;
    ConfigData _colorIndex;
    ConfigData _menuRandomColor;
    ConfigData _showNumberCount;
    ConfigData _highlightArea;
    ConfigData _highlightNotes;
    ConfigData _highlightSameNumbers;
    ConfigData _autoRemoveCandidates;
    ConfigData _language;
    ConfigData _gestureToBack;
    ConfigData _padTheme;
};

} // namespace tilvaro
